// zero_bomb.mjs - raw DEFLATE of `size` zero bytes, about a thousandth of
// their size: what a hostile lesson link can hold. Made a megabyte at a
// time, so that making it holds no gibibyte either.
import { createDeflateRaw } from "node:zlib";

export async function deflatedZeros(size) {
  const deflate = createDeflateRaw({ level: 9 });
  const parts = [];
  deflate.on("data", (part) => parts.push(part));
  const done = new Promise((resolve) => deflate.on("end", resolve));
  const chunk = Buffer.alloc(1 << 20);
  for (let left = size; left > 0; left -= chunk.length) {
    if (!deflate.write(chunk.subarray(0, Math.min(left, chunk.length)))) {
      await new Promise((resolve) => deflate.once("drain", resolve));
    }
  }
  deflate.end();
  await done;
  return new Uint8Array(Buffer.concat(parts));
}

// The fragment of a learner's link whose lesson is `size` zero bytes.
export async function zeroBombFragment(size) {
  return "learn=1." + Buffer.from(await deflatedZeros(size)).toString("base64url");
}
