#pragma once
// The error raised when a stored XML text cannot be read as the shape asked
// for. The message names what is wrong and where.

#include <stdexcept>
#include <string>

namespace lf {

class XmlError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace lf
