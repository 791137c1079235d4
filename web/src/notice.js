// notice.js - the page's notice: one message under the toolbar, read out
// when it appears (role "alert"), with at most one button that acts on it
// (such as Undo).
const $ = (id) => document.getElementById(id);

// Shows `text`; action: null, or {label, run} for a button beside it,
// which hides the notice once pressed.
export function showNotice(text, action = null) {
  const notice = $("notice");
  const message = document.createElement("span");
  message.textContent = text;
  notice.replaceChildren(message);
  if (action) {
    const button = document.createElement("button");
    button.type = "button";
    button.textContent = action.label;
    button.addEventListener("click", () => {
      hideNotice();
      action.run();
    });
    notice.append(button);
  }
  notice.hidden = false;
}

export function hideNotice() {
  $("notice").hidden = true;
  $("notice").replaceChildren();
}
