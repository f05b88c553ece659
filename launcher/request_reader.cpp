// Copying a request's method, target and the conditional and range fields out of Beast's parser.
#include "request_reader.hpp"

#include <boost/beast/http/error.hpp>

namespace gh {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Whether the bytes received so far begin with a whole line that is no request line: every request line ends with
// " HTTP/", a digit, ".", a digit and CR LF.
bool firstLineRefused(std::string_view received) {
  std::size_t lf = received.find('\n');
  if (lf == std::string_view::npos) return false;
  constexpr std::size_t kVersionEnd = std::string_view(" HTTP/1.1\r").size();
  if (lf < kVersionEnd) return true;
  std::string_view end = received.substr(lf - kVersionEnd, kVersionEnd);
  return !(end.substr(0, 6) == " HTTP/" && isDigit(end[6]) && end[7] == '.' && isDigit(end[8]) && end[9] == '\r');
}

}  // namespace

// Gathers the parts of a request header that the handlers need while Beast's parser calls back.
// Making a RequestReader clears the copy, the callbacks fill it, and view() then returns views
// into its strings. A view must therefore be finished with before the next reader is made on the
// same copy.
void RequestCopy::clear() {
  method_.clear();
  target_.clear();
  ifNoneMatchAll_.clear();
  range_.clear();
  ifRange_.clear();
  firstIfNoneMatchSize_ = 0;
  hasIfNoneMatch_ = hasRange_ = hasIfRange_ = false;
}

Request RequestCopy::view() const {
  Request request;
  request.method = method_;
  request.target = target_;
  // The flags tell an absent field from one sent with an empty value, which the string alone
  // can't.
  if (hasIfNoneMatch_) {
    request.ifNoneMatch = std::string_view(ifNoneMatchAll_).substr(0, firstIfNoneMatchSize_);
    request.ifNoneMatchAll = ifNoneMatchAll_;
  }
  if (hasRange_) request.range = range_;
  if (hasIfRange_) request.ifRange = ifRange_;
  return request;
}

RequestReader::RequestReader(RequestCopy& copy) : copy_(copy) { copy_.clear(); }

HeaderState RequestReader::take(boost::beast::flat_buffer& buffer) {
  error_code ec;
  buffer.consume(put(buffer.data(), ec));
  if (!ec) return is_header_done() ? HeaderState::Complete : HeaderState::Partial;
  if (ec != boost::beast::http::error::need_more) return HeaderState::Malformed;
  const auto* data = static_cast<const char*>(buffer.data().data());
  if (!lineTaken_ && firstLineRefused(std::string_view(data, buffer.size()))) return HeaderState::Malformed;
  return HeaderState::Partial;
}

void RequestReader::on_request_impl(boost::beast::http::verb, string_view method, string_view target, int,
                                    error_code&) {
  copy_.method_.assign(method.data(), method.size());
  copy_.target_.assign(target.data(), target.size());
  lineTaken_ = true;
}

void RequestReader::on_field_impl(field name, string_view, string_view value, error_code&) {
  switch (name) {
    case field::if_none_match:
      // Every If-None-Match field, joined by ", "; the first one alone is the prefix before the first join.
      if (copy_.hasIfNoneMatch_) copy_.ifNoneMatchAll_.append(", ");
      copy_.ifNoneMatchAll_.append(value.data(), value.size());
      // Only the first field sets the size, so this must run before the flag is set. Fields "a"
      // and "b", quotes included, give a joined length of 8 and a first size of 3.
      if (!copy_.hasIfNoneMatch_) copy_.firstIfNoneMatchSize_ = value.size();
      copy_.hasIfNoneMatch_ = true;
      break;
    case field::range:
      // The first Range wins and later ones are dropped, even if the first was empty.
      if (!copy_.hasRange_) copy_.range_.assign(value.data(), value.size());
      copy_.hasRange_ = true;
      break;
    case field::if_range:
      if (!copy_.hasIfRange_) copy_.ifRange_.assign(value.data(), value.size());
      copy_.hasIfRange_ = true;
      break;
    default:
      break;
  }
}

}  // namespace gh
