// server.h - the language server: the lessons open in the editor, and the
// protocol's requests and notifications answered from them.
//
// The server reads one message at a time and answers in order; it keeps no
// state outside this object. Diagnostics are not sent at each change but
// when the server is asked for them (publish_pending), which the caller
// does once no message is waiting: a burst of keystrokes is checked once.
//
// What the protocol cannot read (JSON that is not JSON-RPC, a request with
// params of the wrong form) is answered with a protocol error; a position
// outside the text and an unknown document are answered with null. Nothing
// a client sends ends the server but "exit".
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "lsp/analysis.h"
#include "lsp/document.h"
#include "lsp/protocol.h"
#include "lsp/scratch_file.h"

namespace orvane::lsp {

class Server {
 public:
  explicit Server(ScratchFile scratch) : scratch_(std::move(scratch)) {}

  // Handles the body of one message; the bodies of the messages to send
  // are added to `out`.
  void handle(const std::string& body, std::vector<std::string>& out);

  // Whether a document has changed since its diagnostics were last sent.
  bool has_pending() const;
  // Sends the diagnostics of every such document.
  void publish_pending(std::vector<std::string>& out);

  // After "exit": the status to end with (0 when "shutdown" came first).
  bool exited() const { return exited_; }
  int exit_status() const { return shut_down_ ? 0 : 1; }

 private:
  struct OpenDocument {
    Document document;
    std::unique_ptr<Analysis> analysis;  // of the current text, once asked for
    bool pending = true;
  };
  using Request = Json (Server::*)(const Json& params);
  using Notification = void (Server::*)(const Json& params, std::vector<std::string>& out);
  struct Method {
    const char* name;
    Request request;            // one of the two
    Notification notification;
  };
  static const Method kMethods[];

  void dispatch(const Json& message, std::vector<std::string>& out);
  Json answer(const Method& method, const Json& message);

  Json initialize(const Json& params);
  Json shutdown(const Json& params);
  Json definition(const Json& params);
  Json references(const Json& params);
  Json highlights(const Json& params);
  Json prepare_rename(const Json& params);
  Json rename(const Json& params);
  Json symbols(const Json& params);
  Json completion(const Json& params);
  Json hover(const Json& params);
  Json code_actions(const Json& params);

  void initialized(const Json& params, std::vector<std::string>& out);
  void exit(const Json& params, std::vector<std::string>& out);
  void did_open(const Json& params, std::vector<std::string>& out);
  void did_change(const Json& params, std::vector<std::string>& out);
  void did_close(const Json& params, std::vector<std::string>& out);

  // The open document that params name, with its analysis; nullptr when
  // it is not open.
  OpenDocument* document(const Json& params);
  // A feature's answer for the document that params name; null when it
  // is not open.
  using Feature = Json (*)(const Document&, Analysis&, const Json&);
  Json with_document(const Json& params, Feature feature);
  Analysis& analysis(OpenDocument& open);

  ScratchFile scratch_;
  std::map<std::string, OpenDocument> documents_;
  bool initialized_ = false;
  bool shut_down_ = false;
  bool exited_ = false;
};

// A message's body, as the server writes it: invalid UTF-8 that a lesson
// brings into a message is replaced, never an exception.
std::string serialise(const Json& message);

}  // namespace orvane::lsp
