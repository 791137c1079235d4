// transcript_text.js - turns the bytes a lesson writes into the text its
// transcript shows.
//
// The bytes are UTF-8 and may arrive cut anywhere, also inside a character
// or a terminal's control sequence; what is cut waits for the next piece.
// A transcript is not a terminal: the control sequences a terminal obeys
// (CSI, such as colours, and OSC, such as links, and the two-character
// escapes) are left out, as are the other control characters except line
// feed and tab. A lone carriage return is left out too, so that "\r\n"
// reads as one line end.

// ESC [ parameters and intermediates, then one final byte.
const kCsi = /^\x1b\[[\x20-\x3f]*[\x40-\x7e]/;
// ESC ] text, ended by BEL or by ESC \.
const kOsc = /^\x1b\][^\x07\x1b]*(\x07|\x1b\\)/;
// ESC and one more character.
const kShortEscape = /^\x1b[\x20-\x7e]/;
// The start of a sequence that may go on in the next piece.
const kUnfinished = /\x1b(?:\[[\x20-\x3f]*|\][^\x07\x1b]*\x1b?)?$/;
// Longest control sequence kept waiting for its end; a longer one is not
// a sequence a terminal would finish either, and is dropped.
const kMaxWaiting = 4096;

export class TranscriptText {
  constructor() {
    this.decoder = new TextDecoder("utf-8");
    this.waiting = "";
  }

  // The text that `bytes` adds, once what came before is accounted for.
  read(bytes) {
    let text = this.waiting + this.decoder.decode(bytes, { stream: true });
    this.waiting = "";
    const unfinished = kUnfinished.exec(text);
    if (unfinished) {
      if (unfinished[0].length <= kMaxWaiting) this.waiting = unfinished[0];
      text = text.slice(0, unfinished.index);
    }
    return withoutControls(text);
  }
}

export function withoutControls(text) {
  let shown = "";
  let at = 0;
  while (at < text.length) {
    const escape = text.indexOf("\x1b", at);
    const end = escape < 0 ? text.length : escape;
    shown += text.slice(at, end).replace(/[\x00-\x08\x0b-\x1f\x7f]/g, "");
    if (escape < 0) break;
    const rest = text.slice(escape);
    const sequence = kCsi.exec(rest) ?? kOsc.exec(rest) ?? kShortEscape.exec(rest);
    at = escape + (sequence ? sequence[0].length : 1);
  }
  return shown;
}
