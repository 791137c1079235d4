// server.cpp - the language server's methods, in one table.
#include "lsp/server.h"

#include <string_view>

#include "core/version.h"
#include "lsp/code_actions.h"
#include "lsp/completion.h"
#include "lsp/diagnostics.h"
#include "lsp/hover.h"
#include "lsp/navigation.h"

namespace orvane::lsp {
namespace {

// The protocol's TextDocumentSyncKind.Incremental.
constexpr int kIncrementalSync = 2;

Json response(const Json& id, Json result) {
  return {{"jsonrpc", "2.0"}, {"id", id}, {"result", std::move(result)}};
}

// `id` is null when the message's own id could not be read.
Json error_response(const Json& id, int code, const std::string& message) {
  return {{"jsonrpc", "2.0"}, {"id", id}, {"error", {{"code", code}, {"message", message}}}};
}

Json notification(const char* method, Json params) {
  return {{"jsonrpc", "2.0"}, {"method", method}, {"params", std::move(params)}};
}

// Deeper than any message of the protocol nests. A message nested deeper
// is refused before it is read: reading, copying and freeing its JSON each
// take a frame of the stack for every level, and enough levels overflow it.
constexpr std::size_t kMaxNesting = 64;

// Whether `body`, read as JSON text, nests arrays and objects deeper than
// `limit`; brackets inside strings do not count.
bool nests_deeper_than(std::string_view body, std::size_t limit) {
  std::size_t depth = 0;
  bool in_string = false;
  bool escaped = false;
  for (const char c : body) {
    // Inside a string only its end matters. In "a\"[" the backslash marks the next quote as
    // content, so the string is still open at the bracket and the bracket is not counted.
    if (in_string) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        in_string = false;
      }
    } else if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      // With a limit of 64, the 64th open bracket passes and the 65th returns at once, without
      // reading the rest.
      if (++depth > limit) return true;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return false;
}

// Null, fractions, booleans, arrays and objects are not ids. dispatch relies on this both to
// refuse a request and to choose the id its error carries.
bool is_id(const Json& id) { return id.is_number_integer() || id.is_string(); }

// A missing version throws through at(), while one that is there but no integer, such as null,
// counts as 0.
std::int64_t version_in(const Json& params) {
  const Json& version = params.at("textDocument").at("version");
  return version.is_number_integer() ? version.get<std::int64_t>() : 0;
}

}  // namespace

std::string serialise(const Json& message) {
  return message.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// dispatch looks a name up here and tells from the null pointer whether it is a request or a
// notification. A new method needs a row here, and a feature the client must know of also needs
// its entry in initialize's capabilities.
const Server::Method Server::kMethods[] = {
    {"initialize", &Server::initialize, nullptr},
    {"shutdown", &Server::shutdown, nullptr},
    {"textDocument/definition", &Server::definition, nullptr},
    {"textDocument/references", &Server::references, nullptr},
    {"textDocument/documentHighlight", &Server::highlights, nullptr},
    {"textDocument/prepareRename", &Server::prepare_rename, nullptr},
    {"textDocument/rename", &Server::rename, nullptr},
    {"textDocument/documentSymbol", &Server::symbols, nullptr},
    {"textDocument/completion", &Server::completion, nullptr},
    {"textDocument/hover", &Server::hover, nullptr},
    {"textDocument/codeAction", &Server::code_actions, nullptr},
    {"initialized", nullptr, &Server::initialized},
    {"exit", nullptr, &Server::exit},
    {"textDocument/didOpen", nullptr, &Server::did_open},
    {"textDocument/didChange", nullptr, &Server::did_change},
    {"textDocument/didClose", nullptr, &Server::did_close},
};

void Server::handle(const std::string& body, std::vector<std::string>& out) {
  if (nests_deeper_than(body, kMaxNesting)) {
    out.push_back(serialise(error_response(nullptr, error_code::kParseError,
                                           "the message nests too deeply")));
    return;
  }
  // The false turns parse exceptions off: bad text gives a discarded value, which is answered
  // below instead of thrown out of handle.
  Json message = Json::parse(body, nullptr, false);
  if (message.is_discarded()) {
    out.push_back(serialise(error_response(nullptr, error_code::kParseError,
                                           "the message is not JSON")));
    return;
  }
  dispatch(message, out);
}

void Server::dispatch(const Json& message, std::vector<std::string>& out) {
  const bool has_id = message.is_object() && message.contains("id");
  // has_id is tested first because operator[] on a const object must not be given a key that is
  // absent. An id of the wrong type becomes null here, so that errors never echo it.
  const Json id = has_id && is_id(message["id"]) ? message["id"] : Json(nullptr);
  if (!message.is_object() || !message.contains("method") || !message["method"].is_string()) {
    // A response to the server: it sends no requests, so there is none to
    // take; anything else is no JSON-RPC message.
    if (has_id && (message.contains("result") || message.contains("error"))) return;
    out.push_back(serialise(error_response(id, error_code::kInvalidRequest,
                                           "expected a JSON-RPC request or notification")));
    return;
  }
  if (has_id && !is_id(message["id"])) {
    out.push_back(serialise(error_response(nullptr, error_code::kInvalidRequest,
                                           "a request's id is a number or a string")));
    return;
  }
  const std::string& name = message["method"].get_ref<const std::string&>();
  // The first row with the name settles the message. A request's name sent without an id matches
  // no branch and is dropped, as there is no id to answer to.
  for (const Method& method : kMethods) {
    if (name != method.name) continue;
    if (has_id && method.request != nullptr) {
      out.push_back(serialise(answer(method, message)));
    } else if (!has_id && method.notification != nullptr) {
      // "exit" passes even before initialize, so that a client which gives up early can still end
      // the server.
      if (!initialized_ && name != "exit") return;  // dropped, as the protocol says
      try {
        (this->*method.notification)(message.value("params", Json::object()), out);
      } catch (const std::exception&) {
        // A notification gets no answer: one the server cannot read is dropped.
      }
    } else if (has_id) {
      out.push_back(serialise(error_response(id, error_code::kInvalidRequest,
                                             name + " is a notification, not a request")));
    }
    return;
  }
  // Unknown notifications ("$/cancelRequest", "textDocument/didSave", ...)
  // are dropped; unknown requests are answered.
  if (has_id) {
    out.push_back(serialise(error_response(id, error_code::kMethodNotFound,
                                           "no method " + name)));
  }
}

Json Server::answer(const Method& method, const Json& message) {
  const Json& id = message["id"];
  const std::string_view name = method.name;
  // These two gates apply to requests alone. Before initialize every other request is refused;
  // after shutdown all are, a second shutdown included.
  if (!initialized_ && name != "initialize") {
    return error_response(id, error_code::kServerNotInitialized, "initialize comes first");
  }
  if (shut_down_) {
    return error_response(id, error_code::kInvalidRequest, "the server has shut down");
  }
  try {
    // Absent params become an empty object, so a handler that needs a field throws from at() and
    // the client gets kInvalidParams.
    return response(id, (this->*method.request)(message.value("params", Json::object())));
  } catch (const ProtocolError& error) {
    // The order of the handlers matters: Json::exception is itself a std::exception, so the
    // general handler must come last or bad params would be reported as an internal error.
    return error_response(id, error.code(), error.what());
  } catch (const Json::exception& error) {
    return error_response(id, error_code::kInvalidParams, error.what());
  } catch (const std::exception& error) {
    // Out of memory, say: this request fails, the server goes on.
    return error_response(id, error_code::kInternalError, error.what());
  }
}

Json Server::initialize(const Json&) {
  if (initialized_) {
    throw ProtocolError(error_code::kInvalidRequest, "initialize came already");
  }
  // The request itself opens the gate in answer and dispatch; the "initialized" notification that
  // follows changes nothing.
  initialized_ = true;
  const Json capabilities = {
      {"textDocumentSync", {{"openClose", true}, {"change", kIncrementalSync}}},
      {"definitionProvider", true},
      {"referencesProvider", true},
      {"documentHighlightProvider", true},
      {"renameProvider", {{"prepareProvider", true}}},
      {"documentSymbolProvider", true},
      {"completionProvider", {{"triggerCharacters", {"*", "$", "#", ":"}}}},
      {"hoverProvider", true},
      {"codeActionProvider", {{"codeActionKinds", {"quickfix"}}}},
  };
  return {{"capabilities", capabilities},
          {"serverInfo", {{"name", "orvane-lsp"}, {"version", std::string(kVersion)}}}};
}

Json Server::shutdown(const Json&) {
  // The server keeps running until "exit" arrives. The flag makes answer refuse later requests and
  // turns exit_status from 1 to 0.
  shut_down_ = true;
  return nullptr;
}

// The pointer goes into the map's node, so it stays good while other documents open and close, but
// not once this one is erased.
Server::OpenDocument* Server::document(const Json& params) {
  const auto found = documents_.find(document_uri(params));
  return found == documents_.end() ? nullptr : &found->second;
}

// The analysis is built at the first need, by a request or by publish_pending, and then shared by
// both until did_change resets it. All documents are analysed through the one scratch_.
Analysis& Server::analysis(OpenDocument& open) {
  if (!open.analysis) open.analysis = std::make_unique<Analysis>(scratch_, open.document.text());
  return *open.analysis;
}

Json Server::with_document(const Json& params, Feature feature) {
  OpenDocument* open = document(params);
  // This null becomes the result of a successful response, not an error.
  if (open == nullptr) return nullptr;
  return feature(open->document, analysis(*open), params);
}

// The lsp:: is needed in these wrappers: inside the class the bare name would mean the member
// function, not the feature.
Json Server::definition(const Json& params) { return with_document(params, lsp::definition); }
Json Server::references(const Json& params) { return with_document(params, lsp::references); }
Json Server::highlights(const Json& params) { return with_document(params, lsp::highlights); }
Json Server::prepare_rename(const Json& params) {
  return with_document(params, lsp::prepare_rename);
}
Json Server::rename(const Json& params) { return with_document(params, lsp::rename); }
Json Server::completion(const Json& params) { return with_document(params, lsp::completion); }
Json Server::hover(const Json& params) { return with_document(params, lsp::hover); }
Json Server::code_actions(const Json& params) {
  return with_document(params, lsp::code_actions);
}

// document_symbols takes no params, so it does not fit Feature and the lookup is repeated here.
Json Server::symbols(const Json& params) {
  OpenDocument* open = document(params);
  if (open == nullptr) return nullptr;
  return document_symbols(open->document, analysis(*open));
}

void Server::initialized(const Json&, std::vector<std::string>&) {}

// This only sets a flag; the caller has to look at exited() and stop.
void Server::exit(const Json&, std::vector<std::string>&) { exited_ = true; }

void Server::did_open(const Json& params, std::vector<std::string>&) {
  const Json& item = params.at("textDocument");
  // A uri that is already open gets its text replaced and its old analysis dropped. The new
  // document is built before the map is touched, so params without a text leave the old entry as
  // it was. The final true marks it pending, so its first diagnostics go out with the next
  // publish_pending.
  documents_.insert_or_assign(document_uri(params),
                              OpenDocument{Document(item.at("text").get<std::string>(),
                                                    version_in(params)),
                                           nullptr, true});
}

void Server::did_change(const Json& params, std::vector<std::string>&) {
  OpenDocument* open = document(params);
  if (open == nullptr) return;
  // The version is read before any edit, so a message without one throws while the text is still
  // untouched. All changes of the message carry this same version.
  const std::int64_t version = version_in(params);
  // The changes apply in order, each range counting in the text that the changes before it left.
  for (const Json& change : params.at("contentChanges")) {
    std::string text = change.at("text").get<std::string>();
    // A change without a range holds the whole new text.
    if (change.contains("range")) {
      open->document.replace(range_in(change["range"]), text, version);
    } else {
      open->document.replace_all(std::move(text), version);
    }
  }
  open->analysis.reset();
  open->pending = true;
}

void Server::did_close(const Json& params, std::vector<std::string>& out) {
  const std::string uri = document_uri(params);
  // Closing a document that is not open sends nothing.
  if (documents_.erase(uri) == 0) return;
  // The empty list clears the diagnostics that the editor still shows for the closed document;
  // with its entry gone, publish_pending would never replace them.
  out.push_back(serialise(notification("textDocument/publishDiagnostics",
                                       {{"uri", uri}, {"diagnostics", Json::array()}})));
}

bool Server::has_pending() const {
  for (const auto& [uri, open] : documents_) {
    if (open.pending) return true;
  }
  return false;
}

// Documents go out in the order of their uris. The analysis made here stays in the entry, so a
// hover or completion that follows on the same text does not build it again.
void Server::publish_pending(std::vector<std::string>& out) {
  for (auto& [uri, open] : documents_) {
    if (!open.pending) continue;
    open.pending = false;
    // The version tells the client which state of the text the diagnostics belong to, as it may
    // have edited further meanwhile.
    Json params = {{"uri", uri},
                   {"version", open.document.version()},
                   {"diagnostics", diagnostics(open.document, analysis(open), uri)}};
    out.push_back(serialise(notification("textDocument/publishDiagnostics", std::move(params))));
  }
}

}  // namespace orvane::lsp
