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
import { createEditor, replaceText } from "./editor.js";
import { LinkError, linkFor, unpackLesson } from "./share.js";
import { examples } from "orvane:examples";

const $ = (id) => document.getElementById(id);

// A learner's run: the clock seeds G, answers come from the answer field.
const kLearnerRun = { seed: null, echo: false, trace: false, answers: null };

function showNotice(text) {
  $("notice").textContent = text;
  $("notice").hidden = false;
}

function hideNotice() {
  $("notice").hidden = true;
  $("notice").textContent = "";
}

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
      ended: (status, milliseconds, fatal) => {
        // How long the run took, in the worker, for bench/page.mjs.
        document.body.dataset.runMilliseconds = milliseconds.toFixed(1);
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

  openAuthor(lesson) {
    document.body.className = "author";
    this.lesson = lesson;
    this.editor = createEditor($("editor"), {
      checker: new LessonChecker(),
      text: lesson,
      onChange: (text) => {
        this.lesson = text;
        $("share-box").hidden = true;
      },
    });
    this.fillExamples();
    $("run").addEventListener("click", () => this.runFromEditor());
    $("share").addEventListener("click", () => this.share());
    $("copy").addEventListener("click", () => {
      navigator.clipboard.writeText($("share-link").value).catch(() => {
        $("share-link").select();
      });
    });
    setStatus("Write a lesson, or choose an example, and press Run.");
  }

  setLesson(text) {
    replaceText(this.editor, text);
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
      this.runner.stop({ quiet: true });
      replaceText(this.editor, example.text);
      $("answers").value = "";
      setStatus(`${example.name} is in the editor.`);
    });
  }

  async share() {
    const base = location.href.split("#")[0];
    try {
      const link = await linkFor(base, this.lesson, "learner");
      hideNotice();
      $("share-link").value = link;
      $("share-open").href = link;
      $("share-box").hidden = false;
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

  openBrokenLink(message) {
    document.body.className = "learner";
    showNotice(message);
    $("restart").disabled = true;
    setStatus("No lesson.");
  }
}

async function openPage() {
  const page = new Page();
  window.orvanePage = page;  // for the browser tests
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
    const first = examples.find((e) => e.name === "hello.p");
    page.openAuthor(opened ? opened.lesson : first ? first.text : "");
  }
}

openPage();
