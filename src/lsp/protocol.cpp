// protocol.cpp - positions, ranges and document names read from params.
#include "lsp/protocol.h"

namespace orvane::lsp {
namespace {

// Reads positions, ranges and the document's name out of a request's params, answering each wrong
// shape with an InvalidParams ProtocolError, so that callers get a complete value or an exception.
// A range is read as two positions, and a position as two counts.
std::size_t count_in(const Json& json, const char* field) {
  const auto found = json.find(field);
  // 3 passes, while 3.0, "3" and -1 are refused. The sign is tested before the conversion to
  // size_t, which would turn -1 into a huge count.
  if (found == json.end() || !found->is_number_integer() || found->get<std::int64_t>() < 0) {
    throw ProtocolError(error_code::kInvalidParams,
                        std::string("expected a position with a whole number ") + field);
  }
  return found->get<std::size_t>();
}

}  // namespace

Position position_in(const Json& json) {
  if (!json.is_object()) throw ProtocolError(error_code::kInvalidParams, "expected a position");
  return {count_in(json, "line"), count_in(json, "character")};
}

Range range_in(const Json& json) {
  // Both keys are checked first because operator[] on a const Json needs the key to exist.
  if (!json.is_object() || !json.contains("start") || !json.contains("end")) {
    throw ProtocolError(error_code::kInvalidParams, "expected a range");
  }
  return {position_in(json["start"]), position_in(json["end"])};
}

std::string document_uri(const Json& params) {
  if (params.is_object()) {
    const auto document = params.find("textDocument");
    if (document != params.end() && document->is_object()) {
      const auto uri = document->find("uri");
      if (uri != document->end() && uri->is_string()) return uri->get<std::string>();
    }
  }
  throw ProtocolError(error_code::kInvalidParams, "expected textDocument.uri");
}

}  // namespace orvane::lsp
