// protocol.h - the parts of the Language Server Protocol's JSON that every
// feature shares: positions and ranges, locations, and the error codes.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "lsp/document.h"

namespace orvane::lsp {

using Json = nlohmann::json;

// JSON-RPC's codes, and the protocol's own.
namespace error_code {
inline constexpr int kParseError = -32700;
inline constexpr int kInvalidRequest = -32600;
inline constexpr int kMethodNotFound = -32601;
inline constexpr int kInvalidParams = -32602;
inline constexpr int kInternalError = -32603;
inline constexpr int kServerNotInitialized = -32002;
inline constexpr int kRequestFailed = -32803;
}  // namespace error_code

// A request that cannot be answered as asked, with the code to answer.
class ProtocolError : public std::runtime_error {
 public:
  ProtocolError(int code, const std::string& message)
      : std::runtime_error(message), code_(code) {}
  int code() const { return code_; }

 private:
  int code_;
};

inline Json to_json(Position position) {
  return {{"line", position.line}, {"character", position.character}};
}

inline Json to_json(const Range& range) {
  return {{"start", to_json(range.start)}, {"end", to_json(range.end)}};
}

// A position of the params; InvalidParams when it is not one.
Position position_in(const Json& json);
Range range_in(const Json& json);

// params.textDocument.uri
std::string document_uri(const Json& params);

inline Json location(const std::string& uri, const Range& range) {
  return {{"uri", uri}, {"range", to_json(range)}};
}

}  // namespace orvane::lsp
