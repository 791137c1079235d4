// lsp_entry.cpp - one run of the language server on a fuzzer's input,
// the body of run_one (fuzz_entry.h) in the language server's fuzzer.
//
// The input is read twice. First as the bytes a client writes to the
// server, after an "initialize": they go through the message reader in two
// parts (split where the input's first byte says), and each message read
// whole is handled. Then as a lesson: it is opened as a document, changed
// by a range that the input's last bytes choose, and every request the
// server answers is asked at positions spread over it and beyond it.
// What is not allowed: a crash, a sanitizer report, an exception out of
// the server, or a message from it that is not JSON-RPC.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "fuzz_entry.h"
#include "lsp/framing.h"
#include "lsp/server.h"

namespace orvane::fuzz {
namespace {

using Json = nlohmann::json;

[[noreturn]] void broken(const std::string& what) {
  std::fprintf(stderr, "orvane lsp fuzz: %s\n", what.c_str());
  std::abort();
}

// Every message the server wrote is a JSON-RPC object.
void check_sent(std::vector<std::string>& out) {
  for (const std::string& body : out) {
    const Json message = Json::parse(body, nullptr, false);
    if (message.is_discarded() || !message.is_object() || message.value("jsonrpc", "") != "2.0") {
      broken("the server sent something that is not JSON-RPC: " + body.substr(0, 200));
    }
  }
  out.clear();
}

void send(lsp::Server& server, const Json& message, std::vector<std::string>& out) {
  server.handle(lsp::serialise(message), out);
  check_sent(out);
}

Json request(int id, const char* method, Json params) {
  return {{"jsonrpc", "2.0"}, {"id", id}, {"method", method}, {"params", std::move(params)}};
}

Json note(const char* method, Json params) {
  return {{"jsonrpc", "2.0"}, {"method", method}, {"params", std::move(params)}};
}

void as_stream(lsp::Server& server, std::string_view bytes, std::vector<std::string>& out) {
  lsp::MessageReader reader;
  const std::size_t split = bytes.empty() ? 0 : static_cast<unsigned char>(bytes[0]) % bytes.size();
  for (const std::string_view part : {bytes.substr(0, split), bytes.substr(split)}) {
    reader.feed(part);
    while (std::optional<lsp::Frame> frame = reader.next()) {
      if (frame->ok()) server.handle(frame->body, out);
      check_sent(out);
    }
  }
  server.publish_pending(out);
  check_sent(out);
}

void as_lesson(lsp::Server& server, std::string_view bytes, std::vector<std::string>& out) {
  const std::string uri = "file:///fuzzed.p";
  // JSON holds text, not bytes: what is not UTF-8 becomes U+FFFD here.
  const std::string text = Json(std::string(bytes)).dump(-1, ' ', false, Json::error_handler_t::replace);
  send(server, note("textDocument/didOpen",
                    {{"textDocument", {{"uri", uri}, {"languageId", "pilot"}, {"version", 1},
                                       {"text", Json::parse(text)}}}}),
       out);
  server.publish_pending(out);
  check_sent(out);
  const std::size_t lines = 1 + static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
  const Json document = {{"uri", uri}};
  int id = 100;
  for (std::size_t step = 0; step < 4; ++step) {
    const Json position = {{"line", (lines * step) / 3}, {"character", (bytes.size() * step) % 7}};
    for (const char* method : {"textDocument/definition", "textDocument/references",
                               "textDocument/documentHighlight", "textDocument/prepareRename",
                               "textDocument/completion", "textDocument/hover"}) {
      send(server, request(++id, method, {{"textDocument", document}, {"position", position},
                                          {"context", {{"includeDeclaration", true}}}}),
           out);
    }
    send(server, request(++id, "textDocument/rename",
                         {{"textDocument", document}, {"position", position}, {"newName", "RENAMED"}}),
         out);
  }
  const Json everything = {{"start", {{"line", 0}, {"character", 0}}},
                           {"end", {{"line", lines}, {"character", 0}}}};
  send(server, request(++id, "textDocument/codeAction",
                       {{"textDocument", document}, {"range", everything}, {"context", Json::object()}}),
       out);
  send(server, request(++id, "textDocument/documentSymbol", {{"textDocument", document}}), out);
  const std::size_t last = bytes.empty() ? 0 : static_cast<unsigned char>(bytes.back());
  const Json change = {{"range", {{"start", {{"line", last % lines}, {"character", last % 5}}},
                                  {"end", {{"line", (last * 7) % lines}, {"character", last % 3}}}}},
                       {"text", "J:*X\n*"}};
  send(server, note("textDocument/didChange",
                    {{"textDocument", {{"uri", uri}, {"version", 2}}}, {"contentChanges", {change}}}),
       out);
  server.publish_pending(out);
  check_sent(out);
}

}  // namespace

void run_one(const std::uint8_t* data, std::size_t size) {
  std::optional<lsp::ScratchFile> scratch = lsp::ScratchFile::create();
  if (!scratch) broken("cannot make the server's private folder");
  lsp::Server server(std::move(*scratch));
  std::vector<std::string> out;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  send(server, request(1, "initialize", {{"capabilities", Json::object()}}), out);
  send(server, note("initialized", Json::object()), out);
  as_stream(server, bytes, out);
  if (server.exited()) return;
  as_lesson(server, bytes, out);
}

}  // namespace orvane::fuzz
