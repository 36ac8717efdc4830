/*
 * Builds indented XML by appending to one string. The stack of open elements gives the indentation
 * and the closing names. A start tag stays without its '>' until a child arrives or the element
 * ends, which decides between a nested body and " />". One-line elements never enter the stack.
 */
#include "data/xml/xml_writer.h"

#include "data/xml/number_text.h"
#include "data/xml/xml_chars.h"
#include "data/xml/xml_error.h"

namespace lf {
namespace {

constexpr std::string_view kDeclaration = R"(<?xml version="1.0" encoding="utf-16"?>)";
constexpr std::string_view kNamespaces =
    R"( xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema")";

}  // namespace

XmlWriter::XmlWriter(std::size_t expectedSize) {
  out_.reserve(expectedSize);
  out_.append(kDeclaration);
  open_.reserve(8);
}

XmlWriter XmlWriter::part(std::size_t depth, std::size_t expectedSize) {
  XmlWriter w(0);
  // The constructor appends the declaration whatever the size, so it is removed here.
  w.out_.clear();
  w.out_.reserve(expectedSize);
  // The levels around the part are never closed in it: only their number
  // (the indentation) matters.
  w.open_.assign(depth, std::string_view());
  return w;
}

void XmlWriter::beginLine(std::string_view name) {
  closePendingStart();
  out_ += '\n';
  // With two elements open, the new tag gets four spaces.
  out_.append(open_.size() * 2, ' ');
  out_ += '<';
  out_.append(name);
}

void XmlWriter::closePendingStart() {
  if (startPending_) {
    out_ += '>';
    startPending_ = false;
  }
}

void XmlWriter::startRoot(std::string_view name) { start(name, kNamespaces); }

void XmlWriter::start(std::string_view name, std::string_view attributes) {
  beginLine(name);
  out_.append(attributes);
  // Only a view of the name is kept, so its characters must stay alive until the matching end(),
  // which needs an open element to pop.
  open_.push_back(name);
  startPending_ = true;
}

void XmlWriter::end() {
  std::string_view name = open_.back();
  open_.pop_back();
  if (startPending_) {
    out_ += " />";
    startPending_ = false;
    return;
  }
  out_ += '\n';
  out_.append(open_.size() * 2, ' ');
  out_ += "</";
  out_.append(name);
  out_ += '>';
}

void XmlWriter::appendEscaped(std::string_view value) {
  // The whole value is checked before any of it is appended, but the start tag is already written,
  // so a throw leaves the text unfinished.
  if (auto bad = xmlchars::valueProblem(value)) throw XmlError("cannot be written as XML: " + *bad);
  // The index of the first character not copied yet. For "a<b", i = 1 copies "a" and the entity,
  // plain becomes 2, and the last append adds "b".
  std::size_t plain = 0;
  for (std::size_t i = 0; i < value.size(); ++i) {
    std::string_view entity;
    switch (value[i]) {
      case '&': entity = "&amp;"; break;
      case '<': entity = "&lt;"; break;
      case '>': entity = "&gt;"; break;
      // A raw CR would come back as LF; the character reference keeps it.
      case '\r': entity = "&#xD;"; break;
      default: continue;
    }
    out_.append(value.substr(plain, i - plain));
    out_.append(entity);
    plain = i + 1;
  }
  out_.append(value.substr(plain));
}

void XmlWriter::finishLeaf(std::string_view name, std::string_view value) {
  if (value.empty()) {
    out_ += " />";
    return;
  }
  out_ += '>';
  appendEscaped(value);
  out_ += "</";
  out_.append(name);
  out_ += '>';
}

void XmlWriter::text(std::string_view name, std::string_view value) {
  beginLine(name);
  finishLeaf(name, value);
}

void XmlWriter::number(std::string_view name, int value) {
  // The number overloads share this buffer; without the clear, a value would follow the previous
  // one's digits.
  scratch_.clear();
  xmltext::appendInt(scratch_, value);
  text(name, scratch_);
}

void XmlWriter::number(std::string_view name, float value) {
  scratch_.clear();
  xmltext::appendFloat(scratch_, value);
  text(name, scratch_);
}

void XmlWriter::number(std::string_view name, double value) {
  scratch_.clear();
  xmltext::appendDouble(scratch_, value);
  text(name, scratch_);
}

void XmlWriter::boolean(std::string_view name, bool value) {
  text(name, value ? "true" : "false");
}

void XmlWriter::nil(std::string_view name) {
  beginLine(name);
  out_ += R"( xsi:nil="true" />)";
}

}  // namespace lf
