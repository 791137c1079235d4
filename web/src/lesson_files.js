// lesson_files.js - a lesson from a file the author picks (Open) and the
// lesson saved as a file (Download). Both happen in the browser alone.

// The text of a picked file, read as UTF-8 (a lesson is bytes; anything
// that is not UTF-8 shows as U+FFFD, as in any text editor).
export async function readLessonFile(file) {
  return new TextDecoder("utf-8").decode(await file.arrayBuffer());
}

// Offers `text` as a download named `name`.
export function downloadLesson(text, name) {
  const url = URL.createObjectURL(new Blob([text], { type: "text/plain;charset=utf-8" }));
  const link = document.createElement("a");
  link.href = url;
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 60_000);
}

// A name for the downloaded lesson: the one it came with, made to end in
// ".p", or "lesson.p".
export function lessonFileName(name) {
  const base = (name ?? "").replace(/[\\/]/g, "").trim();
  if (base === "") return "lesson.p";
  return /\.p$/i.test(base) ? base : `${base}.p`;
}
