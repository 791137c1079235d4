// main.js - the page: the author's view (editor, checker, the lesson's
// conversation, share) or, for a learner's link, the learner's view (the
// conversation alone, the lesson started). Both views run a lesson in the
// same conversation, so an author tries it exactly as a learner will.
//
// Every text that comes from a lesson, a link or the interpreter reaches
// the document through textContent, an input's value or CodeMirror, all of
// which show it as text; none of it is ever markup.
import { LessonConversation } from "./conversation.js";
import { LessonRunner, describeEnd, explainEnd } from "./runner.js";
import { LessonChecker } from "./checker.js";
import { createEditor, moveToFinding, replaceText, showRange } from "./editor.js";
import { FindingsList, describeFinding } from "./findings_list.js";
import { LessonStore } from "./lesson_store.js";
import { downloadLesson, lessonFileName, readLessonFile } from "./lesson_files.js";
import { hideNotice, showNotice } from "./notice.js";
import { LinkError, linkFor, unpackLesson } from "./share.js";
import { examples } from "orvane:examples";

const $ = (id) => document.getElementById(id);

// A learner's run: the clock seeds G, answers come from the answer field.
const kLearnerRun = { seed: null, echo: false, trace: false, answers: null };

function setStatus(text) {
  $("status").textContent = text;
}

// The seed field: null when empty (the clock seeds), else an integer of
// 0 to 4294967295; undefined for anything else.
function readSeed() {
  const text = $("seed").value.trim();
  if (text === "") return null;
  if (!/^\d{1,10}$/.test(text) || Number(text) > 0xFFFFFFFF) return undefined;
  return Number(text);
}

function readAnswers() {
  const text = $("answers").value;
  if (text === "") return null;
  const lines = text.split("\n");
  if (lines[lines.length - 1] === "") lines.pop();  // the last line's end
  return lines;
}

class Page {
  constructor() {
    this.view = new LessonConversation({
      transcript: $("transcript"), form: $("answer-form"), field: $("answer"),
      send: $("send"),
    }, {
      line: (text) => this.runner.line(text),
      endOfInput: () => this.runner.endOfInput(),
    });
    this.runner = new LessonRunner(this.view, {
      started: () => this.runChanged("The lesson is running."),
      ended: ({ status, milliseconds, fatal, waits }) => {
        // How long the run took, in the worker, for bench/page.mjs, and how
        // often it waited for the transcript, for the browser tests.
        document.body.dataset.runMilliseconds = milliseconds.toFixed(1);
        document.body.dataset.runWaits = String(waits);
        this.sayEnd(status, fatal);
        this.runChanged(describeEnd(status));
      },
      stopped: () => {
        this.view.note("Stopped.");
        this.runChanged("Stopped.");
      },
      crashed: (message) => {
        showNotice(`The interpreter failed: ${message}`);
        this.runChanged("The interpreter failed.");
      },
    });
    this.lesson = "";
    this.editor = null;
    this.store = new LessonStore();
    $("stop").addEventListener("click", () => this.runner.stop());
  }

  runChanged(status) {
    const hadFocus = this.view.hasFocus || document.activeElement === $("stop");
    $("stop").disabled = !this.runner.running;
    setStatus(status);
    document.body.dataset.run = this.runner.running ? "running" : "idle";
    // The answer field and Stop cannot be used once the run is over: the
    // keyboard moves on to what starts the next run.
    if (!this.runner.running && hadFocus) this.startButton().focus();
  }

  startButton() {
    return document.body.classList.contains("learner") ? $("restart") : $("run");
  }

  // Says in the transcript how the run ended; in the author's view a fatal
  // error also offers the way to its line.
  sayEnd(status, fatal) {
    const note = this.view.note(explainEnd(status, fatal), status === 0 ? "note" : "fatal");
    if (!fatal || !this.editor || fatal.line < 1) return;
    const button = document.createElement("button");
    button.type = "button";
    button.textContent = `Show line ${fatal.line} in the editor`;
    button.addEventListener("click", () => this.showLine(fatal.line));
    note.append(button);
  }

  showLine(lineNumber) {
    const doc = this.editor.state.doc;
    const line = doc.line(Math.min(Math.max(lineNumber, 1), doc.lines));
    this.editor.dispatch({ selection: { anchor: line.from, head: line.to },
                           scrollIntoView: true });
    this.editor.focus();
  }

  start(options) {
    hideNotice();
    this.view.reset();
    this.runner.start(this.lesson, options);
    this.view.focus();
  }

  // lesson: the lesson of an editor's link, or null to open the one kept
  // in the browser (or hello.p the first time).
  openAuthor(linked) {
    document.body.className = "author";
    const kept = this.store.load();
    const first = examples.find((e) => e.name === "hello.p");
    const lesson = linked ?? kept ?? (first ? first.text : "");
    this.lesson = lesson;
    this.loaded = lesson;          // the lesson as it came, to tell a changed one
    this.fileName = linked === null && kept === null && first ? first.name : null;
    this.findings = new FindingsList({
      list: $("findings-list"), count: $("findings-count"),
      go: (from, to) => showRange(this.editor, from, to),
      apply: (action) => {
        action.apply(this.editor);
        this.editor.focus();
      },
    });
    this.editor = createEditor($("editor"), {
      checker: new LessonChecker(),
      text: lesson,
      onChange: (text) => {
        this.lesson = text;
        this.store.save(text);
        $("share-box").hidden = true;
      },
      onFindings: (diagnostics) => {
        this.diagnostics = diagnostics;
        this.findings.show(diagnostics);
      },
    });
    this.fillExamples();
    $("run").addEventListener("click", () => this.runFromEditor());
    $("share").addEventListener("click", () => this.share());
    $("open").addEventListener("click", () => $("open-file").click());
    $("open-file").addEventListener("change", () => this.openFile());
    $("download").addEventListener("click", () =>
      downloadLesson(this.lesson, lessonFileName(this.fileName)));
    for (const [button, field] of [["copy", "share-link"], ["copy-edit", "edit-link"]]) {
      $(button).addEventListener("click", () => {
        navigator.clipboard.writeText($(field).value).catch(() => $(field).select());
      });
    }
    document.addEventListener("keydown", (event) => this.keyDown(event));
    setStatus("Write a lesson, or choose an example, and press Run.");
    if (linked !== null && kept !== null && kept !== linked && kept.trim() !== "") {
      showNotice("The link's lesson is in the editor. The lesson you had here " +
                 "is kept until you change this one.", {
        label: "Bring back my lesson",
        run: () => this.replaceLesson(kept, null, null),
      });
    }
  }

  // F8 goes to the next finding, Shift+F8 to the one before, from anywhere
  // in the author's view, and says which it is.
  keyDown(event) {
    if (event.key !== "F8" || event.ctrlKey || event.altKey || event.metaKey) return;
    event.preventDefault();
    if (!moveToFinding(this.editor, !event.shiftKey)) {
      setStatus("The lesson has no findings.");
      return;
    }
    const at = this.editor.state.selection.main.from;
    const found = this.diagnostics?.find((d) => d.from === at);
    if (found) setStatus(describeFinding(found));
  }

  setLesson(text) {
    replaceText(this.editor, text);
  }

  // Puts `text` in the editor in place of the lesson. A lesson the author
  // has changed is not lost: the notice offers it back. source: what the
  // new lesson is called in that notice; fileName: its name for Download.
  replaceLesson(text, source, fileName) {
    const previous = this.lesson;
    const previousName = this.fileName;
    const changed = previous !== this.loaded && previous.trim() !== "";
    this.runner.stop({ quiet: true });
    replaceText(this.editor, text);
    this.loaded = text;
    this.fileName = fileName;
    if (source && changed) {
      showNotice(`${source} replaced the lesson you were writing.`, {
        label: "Undo",
        run: () => {
          replaceText(this.editor, previous);
          this.fileName = previousName;
          setStatus("Your lesson is back in the editor.");
        },
      });
    } else {
      hideNotice();
    }
  }

  runFromEditor() {
    const seed = readSeed();
    if (seed === undefined) {
      showNotice("The seed is a whole number from 0 to 4294967295, or empty for the clock.");
      return;
    }
    const answers = readAnswers();
    this.start({ seed, answers, echo: answers !== null && $("echo").checked,
                 trace: $("trace").checked });
  }

  fillExamples() {
    const menu = $("examples");
    for (const example of examples) {
      const option = document.createElement("option");
      option.value = example.name;
      option.textContent = example.title ? `${example.name}: ${example.title}` : example.name;
      menu.append(option);
    }
    menu.addEventListener("change", () => {
      const example = examples.find((e) => e.name === menu.value);
      if (!example) return;
      this.replaceLesson(example.text, example.name, example.name);
      $("answers").value = "";
      setStatus(`${example.name} is in the editor.`);
    });
  }

  async openFile() {
    const file = $("open-file").files[0];
    $("open-file").value = "";
    if (!file) return;
    this.replaceLesson(await readLessonFile(file), file.name, file.name);
    setStatus(`${file.name} is in the editor.`);
  }

  async share() {
    const base = location.href.split("#")[0];
    try {
      const link = await linkFor(base, this.lesson, "learner");
      const editLink = await linkFor(base, this.lesson, "author");
      hideNotice();
      $("share-link").value = link;
      $("share-open").href = link;
      $("edit-link").value = editLink;
      $("share-box").hidden = false;
      $("share-link").focus();
      $("share-link").select();
    } catch (error) {
      $("share-box").hidden = true;
      if (!(error instanceof LinkError)) throw error;
      showNotice(error.message);
    }
  }

  openLearner(lesson) {
    document.body.className = "learner";
    this.lesson = lesson;
    $("restart").addEventListener("click", () => this.start(kLearnerRun));
    this.start(kLearnerRun);
  }

  // A page that cannot run anything: a broken link, or the page opened
  // from disk. The notice says why.
  openBrokenLink(message) {
    document.body.className = "learner";
    showNotice(message);
    $("restart").disabled = true;
    setStatus("No lesson.");
  }
}

// Opened from disk, the page cannot start its workers: browsers keep a
// file's page from loading scripts as workers.
const kServeIt = "This page does not work opened from a file: the browser does not let it " +
  "start the interpreter there. Serve its folder and open it from the address given, " +
  "for instance: python3 -m http.server -d build-web/site 8000, then " +
  "http://localhost:8000/ (or the folder's own address on any web server).";

async function openPage() {
  const page = new Page();
  window.orvanePage = page;  // for the browser tests
  if (location.protocol === "file:") {
    page.openBrokenLink(kServeIt);
    return;
  }
  // A new link pasted into the address bar changes only the fragment.
  window.addEventListener("hashchange", () => location.reload());
  let opened = null;
  try {
    opened = await unpackLesson(location.hash.slice(1));
  } catch (error) {
    if (!(error instanceof LinkError)) throw error;
    page.openBrokenLink(error.message);
    return;
  }
  if (opened && opened.view === "learner") {
    page.openLearner(opened.lesson);
  } else {
    page.openAuthor(opened ? opened.lesson : null);
  }
}

openPage();
