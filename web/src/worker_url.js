// worker_url.js - where the lesson worker's script lies: beside the page.
export function lessonWorkerUrl() {
  return new URL("lesson_worker.js", document.baseURI);
}
