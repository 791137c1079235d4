// share.js - a lesson packed into a link's fragment, and back.
//
// "#learn=1.DATA" opens the lesson in the learner view, "#edit=1.DATA" in
// the editor. DATA is the lesson's UTF-8 text, compressed with raw
// DEFLATE (the browser's CompressionStream) and written in base64url; the
// "1." names this packing, so that another can follow. Nothing is stored
// anywhere: the whole lesson is in the link, and the fragment never leaves
// the browser.
//
// A link comes from anyone: unpacking checks every step and fails with a
// message for the page (a LinkError), never with a half-read lesson. The
// text it gives is only ever shown as text.

export const kMaxLinkLength = 8000;        // characters, the whole address
export const kMaxLessonBytes = 256 * 1024; // unpacked, against hostile data
const kPacking = "1.";
const kViews = { learn: "learner", edit: "author" };

export class LinkError extends Error {}

function toBase64Url(bytes) {
  let binary = "";
  for (const byte of bytes) binary += String.fromCharCode(byte);
  return btoa(binary).replace(/\+/g, "-").replace(/\//g, "_").replace(/=+$/, "");
}

function fromBase64Url(text) {
  if (!/^[A-Za-z0-9_-]*$/.test(text) || text.length % 4 === 1) {
    throw new LinkError("The link is damaged: it holds characters that no lesson link has.");
  }
  const binary = atob(text.replace(/-/g, "+").replace(/_/g, "/"));
  return Uint8Array.from(binary, (c) => c.charCodeAt(0));
}

// Reads a stream to its end, or throws a LinkError as soon as it has given
// more than `limit` bytes.
async function collect(stream, limit) {
  const parts = [];
  let length = 0;
  const reader = stream.getReader();
  for (;;) {
    const { done, value } = await reader.read();
    if (done) break;
    length += value.length;
    if (length > limit) {
      await reader.cancel();
      throw new LinkError("The link holds more than a lesson can be.");
    }
    parts.push(value);
  }
  const bytes = new Uint8Array(length);
  let at = 0;
  for (const part of parts) {
    bytes.set(part, at);
    at += part.length;
  }
  return bytes;
}

function through(bytes, transform) {
  return new Blob([bytes]).stream().pipeThrough(transform);
}

// Raw DEFLATE can grow each byte into about a thousand; fed this much at a
// time, one piece unpacks into at most about a megabyte before the reader
// can stop it.
const kInflatePiece = 1024;

// Unpacks raw DEFLATE `packed`, at most `limit` bytes of it: the packed
// bytes are fed a piece at a time, and only as the unpacked ones are read,
// so a link that unpacks into far more than a lesson is refused after
// little work. fed(count), if given, is told of each piece fed.
export async function inflateAtMost(packed, limit, fed = () => {}) {
  const inflate = new DecompressionStream("deflate-raw");
  const writer = inflate.writable.getWriter();
  let stopped = false;
  const feeding = (async () => {
    for (let at = 0; at < packed.length && !stopped; at += kInflatePiece) {
      const piece = packed.subarray(at, at + kInflatePiece);
      fed(piece.length);
      await writer.write(piece);
    }
    if (!stopped) await writer.close();
  })();
  try {
    return await collect(inflate.readable, limit);
  } finally {
    stopped = true;
    writer.abort().catch(() => {});
    await feeding.catch(() => {});
  }
}

// The fragment (without "#") for `lesson` in `view` ("learner" or "author").
export async function packLesson(lesson, view) {
  const key = Object.keys(kViews).find((k) => kViews[k] === view);
  const packed = await collect(
    through(new TextEncoder().encode(lesson), new CompressionStream("deflate-raw")),
    Infinity);
  return `${key}=${kPacking}${toBase64Url(packed)}`;
}

// The whole link, or a LinkError when it would be too long to send.
export async function linkFor(baseAddress, lesson, view) {
  const link = `${baseAddress}#${await packLesson(lesson, view)}`;
  if (link.length > kMaxLinkLength) {
    throw new LinkError(
      `This lesson is too long for a link: the link would have ${link.length} ` +
      `characters, and links of more than ${kMaxLinkLength} are cut short by ` +
      "many mail and chat programs. Send the lesson file instead.");
  }
  return link;
}

// Reads a fragment (without "#"): null when it holds no lesson link at all,
// else {view, lesson}; throws a LinkError when it is a lesson link that
// cannot be read.
export async function unpackLesson(fragment) {
  const match = /^(learn|edit)=(.*)$/s.exec(fragment);
  if (!match && /^(learn|edit)(=|%3D)/i.test(fragment)) {
    throw new LinkError("The link is damaged: its lesson cannot be read.");
  }
  if (!match) return null;
  const view = kViews[match[1]];
  const data = match[2];
  if (!data.startsWith(kPacking)) {
    throw new LinkError("The link is damaged or was made by a newer page: its lesson cannot be read.");
  }
  const packed = fromBase64Url(data.slice(kPacking.length));
  let bytes;
  try {
    bytes = await inflateAtMost(packed, kMaxLessonBytes);
  } catch (error) {
    if (error instanceof LinkError) throw error;
    throw new LinkError("The link is damaged: it was cut short or changed, and its lesson cannot be unpacked.");
  }
  try {
    return { view, lesson: new TextDecoder("utf-8", { fatal: true }).decode(bytes) };
  } catch {
    throw new LinkError("The link is damaged: its lesson is not text.");
  }
}
