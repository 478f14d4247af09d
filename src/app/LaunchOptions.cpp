#include "app/LaunchOptions.h"

#include <charconv>
#include <stdexcept>

namespace app {

namespace {
std::optional<int64_t> number(const std::string& s) {
    int64_t v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}
}  // namespace

LaunchOptions LaunchOptions::parse(const std::vector<std::string>& args) {
    LaunchOptions o;
    auto value = [&](size_t& i, const std::string& name) -> const std::string& {
        if (i + 1 >= args.size()) throw std::invalid_argument(name + " needs a value");
        return args[++i];
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--headless") {
            o.headless = o.headlessChosen = true;
        } else if (a == "--frames") {
            auto n = number(value(i, a));
            if (!n || *n < 0) throw std::invalid_argument("--frames needs a whole number of frames");
            o.frames = *n;
        } else if (a == "--screenshot") {
            o.screenshot = value(i, a);
        } else if (a == "--data-dir") {
            o.dataDir = value(i, a);
        } else if (a == "--list-content") {
            o.listContent = true;
        } else if (a == "--display-demo") {
            o.displayDemo = true;
        } else if (a == "--screen-demo") {
            o.screenDemo = true;
        } else if (a == "--chrome-demo") {
            o.chromeDemo = true;
        } else if (a == "--widgets-demo") {
            o.widgetsDemo = true;
        } else if (a == "--input") {
            o.input = value(i, a);
        } else if (a == "--record-input") {
            o.recordInput = value(i, a);
        } else if (a == "--dump-atlases") {
            o.dumpAtlases = value(i, a);
        } else if (a == "--scenario") {
            o.scenario = value(i, a);
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a.rfind("--", 0) == 0) {
            throw std::invalid_argument("unknown option " + a);
        } else {
            o.positional.push_back(a);
        }
    }
    if (o.displayDemo && o.screenDemo)
        throw std::invalid_argument("--display-demo and --screen-demo exclude each other");
    if (o.positional.size() == 2) {
        auto w = number(o.positional[0]), h = number(o.positional[1]);
        if (!w || !h || *w < 64 || *h < 64 || *w > 8192 || *h > 8192)
            throw std::invalid_argument("the window size is two whole numbers from 64 to 8192");
        o.width = static_cast<int>(*w);
        o.height = static_cast<int>(*h);
        o.sizeFromArguments = true;
    }
    return o;
}

std::string LaunchOptions::usage() {
    return "usage: tarvolo [options] [WIDTH HEIGHT]\n"
           "  --headless         no window: offscreen drawing, virtual clock, as fast as possible\n"
           "  --frames N         stop after N frames\n"
           "  --screenshot FILE  write the last frame as PNG\n"
           "  --data-dir DIR     keep the profile in DIR\n"
           "  --list-content     print the built-in career tables and stop\n"
           "  --display-demo     show the GPU display demo\n"
           "  --screen-demo      show two screens, a popup and buttons with sounds\n"
           "  --chrome-demo      show the menus' top bar, money panel, text holders and rating prompt\n"
           "  --widgets-demo     show the pagers, scrollers, strip, effects, player figures and admin tools\n"
           "  --input FILE       replay touches and keys at their frames (960x640 units)\n"
           "  --record-input FILE  write the touches and keys of a window session\n"
           "  --dump-atlases DIR write the atlases of every art scene as PNG and JSON, and stop\n"
           "  --scenario NAME    play a scripted engine scenario (shot_goal, shot_saved, dribble, tackle,\n"
           "                     team_play, team_tv)\n"
           "  WIDTH HEIGHT       window size (default 960 640)\n";
}

}  // namespace app
