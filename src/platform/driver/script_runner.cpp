#include "platform/driver/script_runner.h"

namespace lf::script {

namespace {

Outcome step(const Command& c, ScriptHost& host, std::ostream& out) {
  switch (c.op) {
    case Op::Tap: return host.tap(c.args[0]);
    case Op::TapAt: return host.tapAt({c.x, c.y});
    case Op::Drag: return host.drag(c.args[0], c.args[1]);
    case Op::Type: return host.type(c.args[0]);
    case Op::Key: return host.key(c.args[0]);
    case Op::Wait: host.wait(c.number); return Outcome::pass();
    case Op::Frames: host.frames(int(c.number)); return Outcome::pass();
    case Op::Screenshot: return host.screenshot(c.args[0]);
    case Op::Dump: out << host.dump(); return Outcome::pass();
    case Op::ExpectText: return host.expectText(c.args[0], c.args[1]);
    case Op::ExpectShown: return host.expectShown(c.args[0], true);
    case Op::ExpectHidden: return host.expectShown(c.args[0], false);
    case Op::ExpectKey: return host.expectKey(c.args[0], c.args[1]);
  }
  return Outcome::fail("unknown command");
}

}  // namespace

bool reportParseErrors(const Script& script, const std::string& file, std::ostream& err) {
  for (const ParseError& e : script.errors) {
    err << file << ":" << e.line << ": " << e.source << "\n  " << e.message << "\n";
  }
  return script.errors.empty();
}

int run(const Script& script, const std::string& file, ScriptHost& host, std::ostream& out,
        std::ostream& err) {
  if (!reportParseErrors(script, file, err)) return 2;
  for (const Command& c : script.commands) {
    if (host.quitRequested()) {
      err << file << ":" << c.line << ": " << c.source << "\n  the game quit before this line\n";
      return 1;
    }
    Outcome result = step(c, host, out);
    if (!result.ok) {
      err << file << ":" << c.line << ": " << c.source << "\n  " << result.message << "\n";
      return 1;
    }
    if (!result.message.empty()) err << file << ":" << c.line << ": " << result.message << "\n";
  }
  return 0;
}

}  // namespace lf::script
