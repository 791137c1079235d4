// findings_list.js - the checker's findings listed under the editor, with
// their count: each a link to its place in the lesson, so that they can be
// reached with the keyboard and read by a screen reader as well as seen
// underlined.
const kSeverityWords = { error: "error", warning: "warning", info: "note" };

// list: the <ol>; count: the element that shows how many there are;
// go(from, to): selects a finding's place in the editor; apply(action):
// applies a finding's fix to the lesson.
export class FindingsList {
  constructor({ list, count, go, apply }) {
    this.list = list;
    this.count = count;
    this.go = go;
    this.apply = apply;
  }

  // diagnostics: as editor.js hands them over, in the order of their places.
  show(diagnostics) {
    this.count.textContent = diagnostics.length === 0 ? "none"
      : String(diagnostics.length);
    this.list.replaceChildren(...diagnostics.map((d) => this.item(d)));
  }

  item(diagnostic) {
    const link = document.createElement("a");
    link.href = `#line-${diagnostic.line}`;
    link.textContent = `Line ${diagnostic.line}, column ${diagnostic.column}: ` +
      `${kSeverityWords[diagnostic.severity] ?? diagnostic.severity}: ${diagnostic.message}`;
    link.className = diagnostic.severity;
    link.addEventListener("click", (event) => {
      event.preventDefault();  // the address keeps its fragment
      this.go(diagnostic.from, diagnostic.to);
    });
    const item = document.createElement("li");
    item.append(link);
    for (const action of diagnostic.actions ?? []) {
      const button = document.createElement("button");
      button.type = "button";
      button.className = "fix";
      button.textContent = action.name;
      button.setAttribute("aria-label", `${action.name} at line ${diagnostic.line}`);
      button.addEventListener("click", () => this.apply(action));
      item.append(" ", button);
    }
    return item;
  }
}

// The words a screen reader says for the finding at the cursor.
export function describeFinding(diagnostic) {
  return `Line ${diagnostic.line}: ${diagnostic.severity}: ${diagnostic.message}`;
}
