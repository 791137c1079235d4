// share_unpack.test.mjs - reading a lesson link: the lesson comes back as
// it was packed, and a link that unpacks into far more than a lesson can
// be is refused after unpacking little of it.
import { test } from "node:test";
import assert from "node:assert/strict";
import { deflateRawSync } from "node:zlib";
import { deflatedZeros } from "./zero_bomb.mjs";
import {
  LinkError, inflateAtMost, kMaxLessonBytes, packLesson, unpackLesson,
} from "../src/share.js";

test("a lesson comes back from its link as it was, in either view", async () => {
  const lesson = "T:Grüße, 日本語 👍🏽\nA:$X\nT:<b>$X</b>\n".repeat(40);
  for (const view of ["learner", "author"]) {
    assert.deepEqual(await unpackLesson(await packLesson(lesson, view)), { view, lesson });
  }
});

test("a link that unpacks into a gibibyte is refused after unpacking little of it", async () => {
  const bomb = await deflatedZeros(1 << 30);
  assert.ok(bomb.length > 1_000_000, `the packed bomb has ${bomb.length} bytes`);
  let fed = 0;
  await assert.rejects(inflateAtMost(bomb, kMaxLessonBytes, (count) => { fed += count; }),
                       (error) => error instanceof LinkError && /more than a lesson/.test(error.message));
  // Unpacking stopped at the start of the packed bytes, not after them all.
  assert.ok(fed <= 64 * 1024, `fed ${fed} of ${bomb.length} packed bytes before refusing`);
  // And as a whole link.
  const fragment = "learn=1." + Buffer.from(bomb).toString("base64url");
  await assert.rejects(unpackLesson(fragment), /more than a lesson/);
});

test("a lesson at the limit is read, one byte more is refused", async () => {
  const packed = (size) => new Uint8Array(deflateRawSync(new Uint8Array(size).fill(0x54)));
  assert.equal((await inflateAtMost(packed(0), kMaxLessonBytes)).length, 0);
  assert.equal((await inflateAtMost(packed(kMaxLessonBytes), kMaxLessonBytes)).length,
               kMaxLessonBytes);
  await assert.rejects(inflateAtMost(packed(kMaxLessonBytes + 1), kMaxLessonBytes),
                       /more than a lesson/);
});

test("a cut packing is refused as damaged", async () => {
  const fragment = await packLesson("T:A lesson long enough to be cut.\nT:Its second line.\n", "learner");
  await assert.rejects(unpackLesson(fragment.slice(0, -6)), /damaged/);
});
