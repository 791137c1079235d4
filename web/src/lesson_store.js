// lesson_store.js - the author's lesson kept in the browser's own storage
// (localStorage), so that it comes back after a reload or a closed tab.
// Nothing kept here leaves the browser. Where storage is refused (a private
// window's settings, a full quota), the page works on without it.
const kKey = "orvane.lesson";
const kSaveDelayMs = 300;

export class LessonStore {
  constructor() {
    this.timer = null;
    this.unsaved = null;
    window.addEventListener("pagehide", () => this.flush());
  }

  // The lesson kept last, or null when there is none.
  load() {
    try {
      return localStorage.getItem(kKey);
    } catch {
      return null;
    }
  }

  // Keeps `text` a moment after the last of a run of edits.
  save(text) {
    this.unsaved = text;
    clearTimeout(this.timer);
    this.timer = setTimeout(() => this.flush(), kSaveDelayMs);
  }

  flush() {
    clearTimeout(this.timer);
    if (this.unsaved === null) return;
    try {
      localStorage.setItem(kKey, this.unsaved);
    } catch {
      // Not kept; the lesson is still in the editor.
    }
    this.unsaved = null;
  }
}
