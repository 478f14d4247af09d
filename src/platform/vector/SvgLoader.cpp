/*
 * Turns SVG text into a tree of display nodes: shapes, text fields, buttons, containers and clips
 * with frames. After parsing, ids are indexed, then the document is checked against lists of
 * supported names, and then the nodes are built recursively while inherited style is passed down
 * by value. Custom data- attributes add what SVG lacks here, such as frames, button states,
 * filters and text field settings. Faults in the input are collected as messages and building goes
 * on with what remains, so a caller gets a clip in each case and has to look at the problems list
 * to know whether it is complete.
 */
#include "platform/vector/SvgLoader.h"

#include <cairo.h>
#include <pugixml.hpp>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <set>

#include "platform/text/TextLayout.h"
#include "platform/vector/SvgReaders.h"
#include "platform/vector/VButton.h"
#include "platform/vector/VShape.h"
#include "platform/vector/VTextField.h"

namespace platform::svg {

namespace {

// Names outside this set are reported by check and skipped by build, so a new element needs an
// entry here as well as a builder.
const std::set<std::string> ELEMENTS = {"svg",     "g",    "path",           "rect",           "circle",
                                        "ellipse", "line", "polyline",       "polygon",        "text",
                                        "use",     "defs", "linearGradient", "radialGradient", "stop"};
// Checked by name only: an attribute listed here passes on any element, even one whose builder
// doesn't read it. Names starting with data- are let through without being listed.
const std::set<std::string> ATTRIBUTES = {"id",
                                          "transform",
                                          "fill",
                                          "stroke",
                                          "stroke-width",
                                          "stroke-linejoin",
                                          "stroke-linecap",
                                          "stroke-miterlimit",
                                          "opacity",
                                          "fill-opacity",
                                          "stroke-opacity",
                                          "fill-rule",
                                          "style",
                                          "x",
                                          "y",
                                          "width",
                                          "height",
                                          "rx",
                                          "ry",
                                          "cx",
                                          "cy",
                                          "r",
                                          "fx",
                                          "fy",
                                          "x1",
                                          "y1",
                                          "x2",
                                          "y2",
                                          "points",
                                          "d",
                                          "href",
                                          "xlink:href",
                                          "offset",
                                          "stop-color",
                                          "stop-opacity",
                                          "gradientUnits",
                                          "gradientTransform",
                                          "spreadMethod",
                                          "font-family",
                                          "font-size",
                                          "font-weight",
                                          "text-anchor",
                                          "viewBox",
                                          "xmlns",
                                          "xmlns:xlink",
                                          "version",
                                          "display",
                                          "visibility"};
// The names accepted inside a style attribute. Geometry such as x or width is not among them and
// has to be written as an attribute.
const std::set<std::string> STYLE_PROPS = {
    "fill",        "stroke",       "stroke-width",   "stroke-linejoin", "stroke-linecap", "stroke-miterlimit",
    "opacity",     "fill-opacity", "stroke-opacity", "fill-rule",       "stop-color",     "stop-opacity",
    "font-family", "font-size",    "font-weight",    "text-anchor",     "display",        "visibility"};

std::string trim(const std::string& s) {
    // Text of nothing but blanks finds no first character and gives an empty string.
    size_t a = s.find_first_not_of(" \t\r\n"), b = s.find_last_not_of(" \t\r\n");
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

// The properties a child takes over from its parent, starting from the defaults below. It is
// copied at each level, so a change in one element can't reach its siblings. Opacity, display and
// visibility are left out because common sets them on the node itself.
struct Style {
    std::string fill = "#000000";
    std::string stroke = "none";
    double fillOpacity = 1, strokeOpacity = 1, strokeWidth = 1, miter = 4;
    std::string join = "miter", cap = "butt", fillRule = "nonzero";
    std::string fontFamily = "Open Sans", fontWeight = "normal", textAnchor = "start";
    double fontSize = 16;
};

// The glyph outlines of a laid-out text, in the layout's coordinates.
Path outlineOf(const TextLayout& layout) {
    Path out;
    if (layout.numLines() == 0) return out;
    // Nothing is painted here. The one-pixel surface exists because cairo needs a target before it
    // can give a context to collect the path in.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(s);
    layout.outline(cr);
    cairo_path_t* p = cairo_copy_path(cr);
    // The length counts the header as well as its points, so a curve takes 4 entries, with its
    // points at d[1] to d[3], and a close takes 1.
    for (int i = 0; i < p->num_data; i += p->data[i].header.length) {
        cairo_path_data_t* d = &p->data[i];
        switch (d->header.type) {
            case CAIRO_PATH_MOVE_TO:
                out.moveTo(d[1].point.x, d[1].point.y);
                break;
            case CAIRO_PATH_LINE_TO:
                out.lineTo(d[1].point.x, d[1].point.y);
                break;
            case CAIRO_PATH_CURVE_TO:
                out.cubicTo(d[1].point.x, d[1].point.y, d[2].point.x, d[2].point.y, d[3].point.x,
                            d[3].point.y);
                break;
            case CAIRO_PATH_CLOSE_PATH:
                out.close();
                break;
        }
    }
    cairo_path_destroy(p);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return out;
}

// Builds the nodes for one document. It keeps references to the document and the problems list,
// and both have to outlive it.
class Loader {
  public:
    // Elements inside one another; deeper art is refused before any pass over it could overflow the stack.
    static constexpr int MAX_DEPTH = 64;
    // Every child is placed on every frame of its span: a clip's frames are bounded like its depth.
    static constexpr int MAX_FRAMES = 1000;

    Loader(const pugi::xml_document& doc, std::vector<std::string>& problems)
        : _doc(doc), _problems(problems) {}

    std::unique_ptr<VClip> run() {
        pugi::xml_node root = _doc.document_element();
        if (std::strcmp(root.name(), "svg") != 0) {
            _problems.push_back("the root element is not svg");
            return std::make_unique<VClip>();
        }
        // Ids come first, because check looks gradients up by id and a use element may point to
        // something further down in the document. What check finds is only reported and doesn't
        // stop the building below.
        indexIds(root);
        check(root);
        Style style;
        applyStyle(root, style);
        auto clip = std::make_unique<VClip>();
        buildContainerContent(root, *clip, style);
        return clip;
    }

  private:
    void indexIds(pugi::xml_node n, int depth = 0) {
        // Stops silently, since check walks the same nesting and reports it.
        if (depth > MAX_DEPTH) return;
        for (pugi::xml_node c : n.children()) {
            if (c.type() != pugi::node_element) continue;
            std::string id = c.attribute("id").value();
            // emplace keeps the first element when an id occurs twice. The root's own id is not
            // entered, as only children are visited.
            if (!id.empty()) _byId.emplace(id, c);
            indexIds(c, depth + 1);
        }
    }

    void check(pugi::xml_node n, int depth = 0) {
        if (depth > MAX_DEPTH) {
            _problems.push_back("elements nested too deep");
            return;
        }
        std::string name = n.name();
        if (!ELEMENTS.count(name)) {
            _problems.push_back("unsupported element <" + name + ">");
            // Its attributes and children are not looked at, so an unknown element gives one
            // message and not one for each thing inside it.
            return;
        }
        for (pugi::xml_attribute a : n.attributes()) {
            std::string an = a.name();
            // The loader's own attributes are not checked here; a misspelt one goes unnoticed.
            if (an.rfind("data-", 0) == 0) continue;
            if (!ATTRIBUTES.count(an))
                _problems.push_back("unsupported attribute " + an + " on <" + name + ">");
            if (an == "style")
                for (auto& [k, v] : styleDecls(a.value()))
                    if (!STYLE_PROPS.count(k)) _problems.push_back("unsupported style property " + k);
            if ((an == "fill" || an == "stroke") && std::string(a.value()).rfind("url(", 0) == 0) {
                std::string ref = gradientId(a.value());
                if (!_byId.count(ref)) _problems.push_back("missing gradient #" + ref);
            }
        }
        for (pugi::xml_node c : n.children()) {
            // Text directly inside an element other than text would not be drawn, so it is
            // reported unless it is blank.
            if (c.type() == pugi::node_element)
                check(c, depth + 1);
            else if (c.type() == pugi::node_pcdata && name != "text" && !trim(c.value()).empty())
                _problems.push_back("stray text in <" + name + ">");
        }
    }

    // Splits at semicolons and then at the first colon of each piece: "fill: red; stroke:blue"
    // gives fill with red and stroke with blue. A piece without a colon is dropped, which also
    // covers a semicolon at the end.
    static std::vector<std::pair<std::string, std::string>> styleDecls(const std::string& s) {
        std::vector<std::pair<std::string, std::string>> out;
        size_t i = 0;
        while (i < s.size()) {
            size_t semi = s.find(';', i);
            if (semi == std::string::npos) semi = s.size();
            std::string decl = s.substr(i, semi - i);
            size_t colon = decl.find(':');
            if (colon != std::string::npos)
                out.push_back({trim(decl.substr(0, colon)), trim(decl.substr(colon + 1))});
            i = semi + 1;
        }
        return out;
    }

    // Takes what stands between the # and the closing bracket. In "url(#sky)" these are at 4 and
    // 8, so 3 characters from 5 give "sky". Anything not of this form gives an empty string.
    static std::string gradientId(const std::string& v) {
        size_t h = v.find('#'), e = v.find(')');
        if (h == std::string::npos || e == std::string::npos || e < h) return "";
        return v.substr(h + 1, e - h - 1);
    }

    // Presentation attributes first, then the style attribute over them.
    static std::string prop(pugi::xml_node n, const char* name) {
        // Within the style attribute a later declaration replaces an earlier one, so
        // "fill:red;fill:blue" gives blue.
        std::string v = n.attribute(name).value();
        std::string st = n.attribute("style").value();
        if (!st.empty())
            for (auto& [k, val] : styleDecls(st))
                if (k == name) v = val;
        return v;
    }

    // On entry s holds the parent's values. An absent, empty or "inherit" property leaves them as
    // they are, which is how inheritance works here, so s must be a copy made for this element.
    static void applyStyle(pugi::xml_node n, Style& s) {
        auto set = [&](const char* name, auto fn) {
            std::string v = prop(n, name);
            if (!v.empty() && v != "inherit") fn(v);
        };
        set("fill", [&](const std::string& v) { s.fill = v; });
        set("stroke", [&](const std::string& v) { s.stroke = v; });
        set("fill-opacity", [&](const std::string& v) { s.fillOpacity = number(v, 1); });
        set("stroke-opacity", [&](const std::string& v) { s.strokeOpacity = number(v, 1); });
        set("stroke-width", [&](const std::string& v) { s.strokeWidth = number(v, 1); });
        set("stroke-linejoin", [&](const std::string& v) { s.join = v; });
        set("stroke-linecap", [&](const std::string& v) { s.cap = v; });
        set("stroke-miterlimit", [&](const std::string& v) { s.miter = number(v, 4); });
        set("fill-rule", [&](const std::string& v) { s.fillRule = v; });
        set("font-family", [&](const std::string& v) {
            // Only the first family of the list is kept, without quotes: "'Open Sans', Arial"
            // becomes Open Sans.
            std::string f = v;
            f.erase(std::remove(f.begin(), f.end(), '\''), f.end());
            f.erase(std::remove(f.begin(), f.end(), '"'), f.end());
            s.fontFamily = trim(f.substr(0, f.find(',')));
        });
        set("font-size", [&](const std::string& v) { s.fontSize = number(v, 16); });
        set("font-weight", [&](const std::string& v) { s.fontWeight = v; });
        set("text-anchor", [&](const std::string& v) { s.textAnchor = v; });
    }

    // No value means nothing is painted. That is the result for a gradient id that isn't indexed
    // and for a colour parseColor can't read. The box is used only by gradients.
    std::optional<Paint> paintOf(const std::string& v, double opacity, const Rect& bbox) {
        if (v.rfind("url(", 0) == 0) {
            auto it = _byId.find(gradientId(v));
            if (it == _byId.end()) return std::nullopt;
            return gradient(it->second, opacity, bbox);
        }
        auto c = parseColor(v);
        if (!c) return std::nullopt;
        return Paint::solid(*c, opacity);
    }

    Paint gradient(pugi::xml_node g, double opacity, const Rect& bbox) {
        // Attributes and stops may come from the gradient it refers to.
        std::vector<pugi::xml_node> chain{g};
        // Follows at most 8 references, so gradients that refer to each other in a circle still
        // come to an end.
        for (int guard = 0; guard < 8; ++guard) {
            std::string href = chain.back().attribute("href").value();
            if (href.empty()) href = chain.back().attribute("xlink:href").value();
            if (href.size() < 2 || href[0] != '#') break;
            auto it = _byId.find(href.substr(1));
            if (it == _byId.end()) break;
            chain.push_back(it->second);
        }
        // The nearest gradient that has the attribute wins, starting with g itself. Presence is
        // what counts, so an attribute written with an empty value still hides the one further
        // along the chain.
        auto attr = [&](const char* name) -> std::string {
            for (auto n : chain)
                if (n.attribute(name)) return n.attribute(name).value();
            return "";
        };
        Paint p;
        p.kind = std::strcmp(g.name(), "radialGradient") == 0 ? Paint::Kind::Radial : Paint::Kind::Linear;
        for (auto n : chain) {
            // Stops are taken as a whole from the first gradient in the chain that has some; they
            // are not merged with those of the others.
            if (!n.child("stop")) continue;
            for (pugi::xml_node st : n.children("stop")) {
                GradientStop s;
                s.offset = std::clamp(number(prop(st, "offset"), 0), 0.0, 1.0);
                std::string sc = prop(st, "stop-color");
                uint32_t c = parseColor(sc.empty() ? "#000000" : sc).value_or(0);
                std::string so = prop(st, "stop-opacity");
                // The stop's own opacity is multiplied by that of the fill or stroke: 0.5 and 0.5
                // give 0.25, and 0.25 * 255 rounds to 64, the top byte of the colour.
                double a = std::clamp((so.empty() ? 1.0 : number(so, 1)) * opacity, 0.0, 1.0);
                s.color = (static_cast<uint32_t>(std::lround(a * 255)) << 24) | c;
                p.stops.push_back(s);
            }
            break;
        }
        bool user = attr("gradientUnits") == "userSpaceOnUse";
        if (p.kind == Paint::Kind::Linear) {
            // In box units the defaults run from 0 to 1 along x, which is the full width of the
            // shape from left to right.
            p.x1 = number(attr("x1"), 0), p.y1 = number(attr("y1"), 0);
            p.x2 = number(attr("x2"), user ? 0 : 1), p.y2 = number(attr("y2"), 0);
        } else {
            p.cx = number(attr("cx"), 0.5), p.cy = number(attr("cy"), 0.5), p.r = number(attr("r"), 0.5);
            std::string fx = attr("fx"), fy = attr("fy");
            // The focal point falls back to the centre, one coordinate at a time.
            p.fx = fx.empty() ? p.cx : number(fx), p.fy = fy.empty() ? p.cy : number(fy);
        }
        std::string sp = attr("spreadMethod");
        p.spread = sp == "reflect"  ? Paint::Spread::Reflect
                   : sp == "repeat" ? Paint::Spread::Repeat
                                    : Paint::Spread::Pad;
        Matrix gt = parseTransform(attr("gradientTransform"), _problems);
        // Box units map the unit square onto the bounding box: for a box at 10, 20 of size 100 by
        // 50, the point 0.5, 0.5 lands on 60, 45. The product applies gradientTransform first,
        // while the coordinates are still in gradient units.
        Matrix units = user ? Matrix{} : Matrix{bbox.width, 0, 0, bbox.height, bbox.x, bbox.y};
        p.gradientMatrix = units * gt;
        return p;
    }

    // What every node takes from its element.
    void common(pugi::xml_node n, VNode& node) {
        std::string id = n.attribute("id").value();
        if (!id.empty()) node.setName(id);
        node.setMatrix(parseTransform(n.attribute("transform").value(), _problems));
        std::string op = prop(n, "opacity");
        // Opacity goes on the node, not into Style, so it is not handed down to the children a
        // second time.
        if (!op.empty()) node.setAlpha(std::clamp(number(op, 1), 0.0, 1.0));
        // A hidden element is still built, with its name and content, so it can be found and shown
        // later.
        if (prop(n, "display") == "none" || prop(n, "visibility") == "hidden" ||
            std::string(n.attribute("data-visible").value()) == "false")
            node.setVisible(false);
        std::vector<Filter> filters;
        if (auto a = n.attribute("data-glow")) filters.push_back(parseFilter(a.value(), false));
        if (auto a = n.attribute("data-shadow")) filters.push_back(parseFilter(a.value(), true));
        if (!filters.empty()) node.setFilters(filters);
    }

    Filter parseFilter(const std::string& v, bool shadow) {
        // "<colour> blur strength [alpha]" or, for shadows, "<colour> blur strength distance angle [alpha]".
        std::string s = trim(v);
        // The first word is the colour and the rest are numbers by position, each with a default
        // when left out. As a shadow, "#000000 4 1 6 90" means blur 4, strength 1, distance 6,
        // angle 90 and alpha 1; a colour alone takes all the defaults.
        size_t sp = s.find_first_of(" ,");
        std::string col = s.substr(0, sp);
        auto n = numbers(sp == std::string::npos ? "" : s.c_str() + sp);
        uint32_t c = parseColor(col).value_or(0);
        auto arg = [&](size_t k, double d) { return k < n.size() ? n[k] : d; };
        if (shadow) return Filter::dropShadow(c, arg(0, 4), arg(1, 1), arg(2, 4), arg(3, 45), arg(4, 1));
        return Filter::glow(c, arg(0, 6), arg(1, 2), arg(2, 1));
    }

    // Makes the node for one element, or null for definitions, unknown elements and failed
    // references; callers have to skip a null. The element's style is applied here, once, and the
    // builders below receive it ready.
    std::unique_ptr<VNode> build(pugi::xml_node n, const Style& parentStyle, int depth = 0) {
        std::string name = n.name();
        if (!ELEMENTS.count(name) || name == "defs" || name == "stop" || name == "linearGradient" ||
            name == "radialGradient")
            return nullptr;
        // Needed besides the limit in check, which counts nesting in the document only. Following
        // a use element also adds a level here, so a long chain of references is cut off as well.
        if (depth > MAX_DEPTH) {
            _problems.push_back("elements nested too deep");
            return nullptr;
        }
        Style style = parentStyle;
        applyStyle(n, style);
        if (name == "g" || name == "svg") return buildGroup(n, style, depth);
        if (name == "text") return buildText(n, style);
        if (name == "use") return buildUse(n, style, depth);
        return buildShape(n, style);
    }

    std::unique_ptr<VNode> buildUse(pugi::xml_node n, const Style& style, int depth) {
        std::string href = n.attribute("href").value();
        if (href.empty()) href = n.attribute("xlink:href").value();
        auto it = href.size() > 1 && href[0] == '#' ? _byId.find(href.substr(1)) : _byId.end();
        if (it == _byId.end()) {
            _problems.push_back("use of a missing element " + href);
            return nullptr;
        }
        // The set holds the references being expanded at the moment. If a contains a use of b and
        // b one of a, the second visit to a is caught here and not followed without end. Since the
        // entry is removed after building, the same element can be used many times side by side.
        if (_inUse.count(href)) {
            _problems.push_back("use refers to itself: " + href);
            return nullptr;
        }
        _inUse.insert(href);
        // The target is built anew for each use, with the style of the use element as its parent
        // style.
        auto node = build(it->second, style, depth + 1);
        _inUse.erase(href);
        if (!node) return nullptr;
        Matrix inner = node->matrix();
        Matrix outer =
            parseTransform(n.attribute("transform").value(), _problems) *
            Matrix::translation(number(n.attribute("x").value()), number(n.attribute("y").value()));
        // The target's own transform acts first, then the x and y offset, then the transform of
        // the use element. With x at 10 and a target moved by 5, its origin lands on 15.
        node->setMatrix(outer * inner);
        std::string id = n.attribute("id").value();
        // The copy would otherwise carry the id of its target, and several uses would give nodes
        // with the same name.
        node->setName(id.empty() ? VNode::nextInstanceName() : id);
        std::string op = prop(n, "opacity");
        // Multiplied, because the copy already has the opacity of its target: 0.5 on both gives
        // 0.25.
        if (!op.empty()) node->setAlpha(node->alpha() * std::clamp(number(op, 1), 0.0, 1.0));
        return node;
    }

    std::unique_ptr<VNode> buildShape(pugi::xml_node n, const Style& style) {
        std::string name = n.name();
        auto a = [&](const char* k, double d = 0) { return number(n.attribute(k).value(), d); };
        ShapeItem item;
        Path& p = item.path;
        if (name == "rect") {
            // -1 marks a radius that isn't given, which then takes the value of the other one: rx
            // 5 alone gives corners of 5 by 5. With neither given both stay at -1 and the plain
            // rectangle is used.
            double rx = a("rx", -1), ry = a("ry", -1);
            if (rx < 0) rx = ry;
            if (ry < 0) ry = rx;
            if (rx > 0)
                p.addRoundRect(a("x"), a("y"), a("width"), a("height"), rx, ry);
            else if (a("width") > 0 && a("height") > 0)
                p.addRect(a("x"), a("y"), a("width"), a("height"));
        } else if (name == "circle") {
            if (a("r") > 0) p.addEllipse(a("cx"), a("cy"), a("r"), a("r"));
        } else if (name == "ellipse") {
            if (a("rx") > 0 && a("ry") > 0) p.addEllipse(a("cx"), a("cy"), a("rx"), a("ry"));
        } else if (name == "line") {
            p.moveTo(a("x1"), a("y1"));
            p.lineTo(a("x2"), a("y2"));
        } else if (name == "polyline" || name == "polygon") {
            auto pts = numbers(n.attribute("points").value());
            // Takes the numbers in pairs; a single one left over at the end is ignored.
            for (size_t i = 0; i + 1 < pts.size(); i += 2) {
                if (i == 0)
                    p.moveTo(pts[i], pts[i + 1]);
                else
                    p.lineTo(pts[i], pts[i + 1]);
            }
            if (name == "polygon" && !p.empty()) p.close();
        } else if (name == "path") {
            // A failure is reported, but building goes on with whatever the path holds by then.
            if (!parsePathData(n.attribute("d").value(), p))
                _problems.push_back("bad path data in " + std::string(n.attribute("id").value()));
        }
        auto shape = std::make_unique<VShape>();
        common(n, *shape);
        // Gradients in bounding-box units need the geometry first.
        VShape probe;
        ShapeItem geo;
        geo.path = p;
        // The probe has a fill and no stroke, so the box measures the bare geometry and the stroke
        // width doesn't stretch the gradient.
        geo.fill = Paint::solid(0);
        probe.addItem(geo);
        Rect bbox = probe.contentBoundsIn({});
        item.evenOdd = style.fillRule == "evenodd";
        // A line encloses no area, so it takes no fill even though the inherited default is black.
        if (name != "line") item.fill = paintOf(style.fill, style.fillOpacity, bbox);
        // Both a paint and a width above 0 are needed; otherwise the item keeps no stroke at all.
        if (auto sp = paintOf(style.stroke, style.strokeOpacity, bbox); sp && style.strokeWidth > 0) {
            Stroke s;
            s.paint = *sp;
            s.width = style.strokeWidth;
            s.join = style.join == "round"   ? Stroke::Join::Round
                     : style.join == "bevel" ? Stroke::Join::Bevel
                                             : Stroke::Join::Miter;
            s.cap = style.cap == "round"    ? Stroke::Cap::Round
                    : style.cap == "square" ? Stroke::Cap::Square
                                            : Stroke::Cap::Butt;
            s.miterLimit = style.miter;
            item.stroke = s;
        }
        // An empty path adds nothing, yet the node is returned with its name and transform, so it
        // can still be found and placed on frames.
        if (!p.empty()) shape->addItem(std::move(item));
        return shape;
    }

    TextFormat formatOf(pugi::xml_node n, const Style& style) {
        TextFormat f;
        f.font = style.fontFamily;
        f.size = style.fontSize;
        // Either the word bold or a number from 600 up: 700 is bold and 500 is not, as there is no
        // weight in between.
        f.bold = style.fontWeight == "bold" || number(style.fontWeight, 400) >= 600;
        // Text has one plain colour; a fill that can't be read as a colour becomes black.
        f.color = parseColor(style.fill).value_or(0);
        std::string anchor = style.textAnchor;
        f.align = anchor == "middle" ? TextAlign::Center
                  : anchor == "end"  ? TextAlign::Right
                                     : TextAlign::Left;
        // data-align overrides text-anchor and is the one way to get justified text. An unknown
        // value leaves the alignment from text-anchor in place.
        std::string al = n.attribute("data-align").value();
        if (al == "left") f.align = TextAlign::Left;
        if (al == "center") f.align = TextAlign::Center;
        if (al == "right") f.align = TextAlign::Right;
        if (al == "justify") f.align = TextAlign::Justify;
        if (auto v = n.attribute("data-leading")) f.leading = number(v.value());
        if (auto v = n.attribute("data-letter-spacing")) f.letterSpacing = number(v.value());
        if (auto v = n.attribute("data-kerning"))
            f.kerning = std::string(v.value()) == "true" || std::string(v.value()) == "1";
        if (auto v = n.attribute("data-underline")) f.underline = std::string(v.value()) == "true";
        return f;
    }

    std::unique_ptr<VNode> buildText(pugi::xml_node n, const Style& style) {
        std::string content;
        for (pugi::xml_node c : n.children())
            if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) content += c.value();
        TextFormat f = formatOf(n, style);
        double x = number(n.attribute("x").value()), y = number(n.attribute("y").value());
        std::string id = n.attribute("id").value();
        bool html = std::string(n.attribute("data-html").value()) == "true";
        // The id decides what the text becomes. Without one it is turned into fixed outlines; with
        // one it becomes a text field that can be looked up by name and changed later.
        if (id.empty()) {
            // Static text: glyph outlines, tinted and filtered like any shape.
            TextLayout l;
            l.set(html ? HtmlTextRuns(content, f) : std::vector<TextRun>{{content, f}}, 0, 0);
            ShapeItem item;
            item.path = outlineOf(l);
            double w = l.textWidth();
            // Moves the outlines so that x is the middle or the right end of the text. At x 100
            // and a width of 80, centred text spans 60 to 140.
            double ox = f.align == TextAlign::Center ? -w / 2 : f.align == TextAlign::Right ? -w : 0;
            // SVG gives y as the baseline, while the layout counts from the top of the first line,
            // so the ascent is taken off: y 50 and ascent 12 put the top at 38.
            double asc = l.numLines() ? l.line(0).ascent : f.size;
            for (auto& c : item.path.commands)
                for (auto& pt : c.p) pt.x += x + ox, pt.y += y - asc;
            item.fill = Paint::solid(f.color, style.fillOpacity);
            auto shape = std::make_unique<VShape>();
            common(n, *shape);
            if (!item.path.empty()) shape->addItem(std::move(item));
            return shape;
        }
        auto tf = std::make_unique<VTextField>();
        common(n, *tf);
        tf->setDefaultTextFormat(f);
        std::string wrap = n.attribute("data-wrap").value();
        bool wraps = wrap == "true";
        tf->setMultiline(wraps || std::string(n.attribute("data-multiline").value()) == "true");
        tf->setWordWrap(wraps);
        if (std::string(n.attribute("data-type").value()) == "input") tf->setType(VTextField::Type::Input);
        if (html)
            tf->setHtmlText(content);
        else
            tf->setText(content);
        double asc = TextLayout::ascentOf(f);
        auto dw = n.attribute("data-width"), dh = n.attribute("data-height");
        // Measured after the text has been set. Without data-width or data-height the field fits
        // its text plus a gutter on both sides.
        double w = dw ? number(dw.value()) : tf->textWidth() + 2 * VTextField::GUTTER;
        double h = dh ? number(dh.value()) : tf->textHeight() + 2 * VTextField::GUTTER;
        tf->setWidth(w);
        tf->setHeight(h);
        std::string as = n.attribute("data-autosize").value();
        if (as == "left") tf->setAutoSize(VTextField::AutoSize::Left);
        if (as == "center") tf->setAutoSize(VTextField::AutoSize::Center);
        if (as == "right") tf->setAutoSize(VTextField::AutoSize::Right);
        // Places the field so that its text, not its edge, meets x: the gutter is taken back on
        // the aligned side. A centred field of width 100 at x 200 spans 150 to 250.
        double fx = f.align == TextAlign::Center  ? x - w / 2
                    : f.align == TextAlign::Right ? x - w + VTextField::GUTTER
                                                  : x - VTextField::GUTTER;
        double fy = y - asc - VTextField::GUTTER;
        // The offset stands on the right of the product and so acts first; a rotation or scale on
        // the element then applies to the field already moved to its place.
        tf->setMatrix(tf->matrix() * Matrix::translation(fx, fy));
        return tf;
    }

    static std::vector<TextRun> HtmlTextRuns(const std::string& html, const TextFormat& f);

    // Only the presence of data-frame counts here. Its value is checked in buildContainerContent,
    // so a group with a bad number is dropped there and not treated as ordinary content.
    static bool isFrameGroup(pugi::xml_node c) {
        return c.type() == pugi::node_element && std::strcmp(c.name(), "g") == 0 && c.attribute("data-frame");
    }

    // Looks at direct children only; frames further down belong to the groups that hold them.
    static bool hasFrames(pugi::xml_node n) {
        for (pugi::xml_node c : n.children())
            if (isFrameGroup(c)) return true;
        return false;
    }

    std::unique_ptr<VNode> buildGroup(pugi::xml_node n, const Style& style, int depth) {
        // A group becomes a button when marked as one, a clip when it has frame groups, and a
        // plain container otherwise. The style passed in already includes the group's own
        // properties.
        std::string kind = n.attribute("data-kind").value();
        if (kind == "button") {
            auto b = std::make_unique<VButton>();
            common(n, *b);
            // Only g children are read as states, and other content of the button is ignored. Each
            // state goes straight to buildGroup, past build, so its style has to be applied here
            // first.
            for (pugi::xml_node c : n.children("g")) {
                std::string st = c.attribute("data-state").value();
                Style cs = style;
                applyStyle(c, cs);
                auto state = buildGroup(c, cs, depth + 1);
                if (st == "up")
                    b->setUpState(std::move(state));
                else if (st == "over")
                    b->setOverState(std::move(state));
                else if (st == "down")
                    b->setDownState(std::move(state));
                else if (st == "hit")
                    b->setHitTestState(std::move(state));
                else
                    _problems.push_back("button state without data-state=up|over|down|hit");
            }
            return b;
        }
        if (hasFrames(n)) {
            auto clip = std::make_unique<VClip>();
            common(n, *clip);
            buildContainerContent(n, *clip, style, depth);
            return clip;
        }
        auto g = std::make_unique<VContainer>();
        common(n, *g);
        for (pugi::xml_node c : n.children()) {
            if (c.type() != pugi::node_element) continue;
            if (auto child = build(c, style, depth + 1)) g->addChild(std::move(child));
        }
        return g;
    }

    // The children of a clip element: frame groups, and anything else shown on every frame.
    void buildContainerContent(pugi::xml_node n, VClip& clip, const Style& style, int depth = 0) {
        // One frame group with the frame it starts on.
        struct Key {
            int frame;
            pugi::xml_node group;
        };
        std::vector<Key> keys;
        int total = 1;
        for (pugi::xml_node c : n.children())
            if (isFrameGroup(c)) {
                double f = number(c.attribute("data-frame").value(), 0);
                // Written as a negated range so that a NaN is refused too, and done before the
                // cast, which is undefined for a value an int can't hold. A fraction is cut off:
                // 2.7 counts as frame 2.
                if (!(f >= 1 && f <= MAX_FRAMES)) {
                    _problems.push_back("data-frame must count from 1 to " + std::to_string(MAX_FRAMES));
                    continue;
                }
                keys.push_back({static_cast<int>(f), c});
                total = std::max(total, static_cast<int>(f));
            }
        // Can make the clip longer but not shorter: with a key frame at 12, a value of 10 still
        // gives 12 frames.
        if (auto tf = n.attribute("data-frames")) {
            double frames = number(tf.value(), 1);
            if (frames >= 1 && frames <= MAX_FRAMES)
                total = std::max(total, static_cast<int>(frames));
            else
                _problems.push_back("data-frames must be from 1 to " + std::to_string(MAX_FRAMES));
        }
        // Groups may stand in any order in the document. The stable sort keeps those with the same
        // frame number in document order.
        std::stable_sort(keys.begin(), keys.end(),
                         [](const Key& a, const Key& b) { return a.frame < b.frame; });
        // All frames are added before labels and children refer to them by number, counted from 1.
        for (int f = 1; f <= total; ++f) clip.addFrame();
        for (size_t k = 0; k < keys.size(); ++k)
            if (auto l = keys[k].group.attribute("data-label"); l && *l.value())
                clip.addLabel(l.value(), keys[k].frame);

        // Span of each key frame: until the next key frame.
        auto spanEnd = [&](size_t k) { return k + 1 < keys.size() ? keys[k + 1].frame - 1 : total; };

        // Named elements met in several key frames are one object across frames.
        std::map<std::string, std::vector<std::pair<size_t, pugi::xml_node>>> named;
        // Counts the occurrences of each id before anything is built, because the first occurrence
        // already has to know whether others follow.
        for (size_t k = 0; k < keys.size(); ++k)
            for (pugi::xml_node c : keys[k].group.children()) {
                std::string id = c.attribute("id").value();
                if (c.type() == pugi::node_element && !id.empty()) named[id].push_back({k, c});
            }
        // Plain pointers by id to nodes that the clip owns.
        std::map<std::string, VNode*> persistent;
        std::map<std::string, VClip*> persistentClips;

        auto placeStatic = [&](pugi::xml_node c) {
            Style cs = style;
            if (auto node = build(c, cs, depth + 1)) {
                Matrix m = node->matrix();
                // The clip takes the node on frame 1 and hands back a pointer, and the other
                // frames place that same object again, so its state carries over from frame to
                // frame.
                VNode* raw = clip.placeOnFrame(1, std::move(node), m);
                for (int f = 2; f <= total; ++f) clip.placeAgain(f, raw, m);
            }
        };
        // Content outside frame groups comes first (it is under the frames).
        for (pugi::xml_node c : n.children())
            if (c.type() == pugi::node_element && !isFrameGroup(c)) placeStatic(c);

        for (size_t k = 0; k < keys.size(); ++k) {
            pugi::xml_node fg = keys[k].group;
            Style fs = style;
            // The frame group gets no node of its own: its style passes to its children and its
            // transform is multiplied into their matrices.
            applyStyle(fg, fs);
            Matrix frameM = parseTransform(fg.attribute("transform").value(), _problems);
            // With key frames at 1 and 5 and a total of 10, the spans are 1 to 4 and 5 to 10.
            // Frames before the first key frame show only the content outside the groups.
            int from = keys[k].frame, to = spanEnd(k);
            for (pugi::xml_node c : fg.children()) {
                if (c.type() != pugi::node_element) continue;
                std::string id = c.attribute("id").value();
                bool shared = !id.empty() && named[id].size() > 1;
                if (shared && std::strcmp(c.name(), "g") == 0 && !hasFrames(c)) {
                    // One clip across the parent's frames: its frame f is this element's content
                    // in the parent's frame f.
                    VClip* inner = persistentClips[id];
                    Style cs = fs;
                    applyStyle(c, cs);
                    // The clip is made once, at the first occurrence, which also gives it its
                    // name, opacity and filters. It gets as many frames as the parent, so that a
                    // frame number means the same in both. Later occurrences add only their
                    // transform and their content.
                    if (!inner) {
                        auto made = std::make_unique<VClip>();
                        common(c, *made);
                        for (int f = 1; f <= total; ++f) made->addFrame();
                        // Has to be read before the pointer is moved into the clip two steps
                        // below.
                        inner = made.get();
                        persistentClips[id] = inner;
                        persistent[id] = clip.placeOnFrame(from, std::move(made), frameM * inner->matrix());
                    } else {
                        clip.placeAgain(from, inner,
                                        frameM * parseTransform(c.attribute("transform").value(), _problems));
                    }
                    Matrix own = frameM * parseTransform(c.attribute("transform").value(), _problems);
                    for (int f = from + 1; f <= to; ++f) clip.placeAgain(f, inner, own);
                    for (pugi::xml_node cc : c.children()) {
                        if (cc.type() != pugi::node_element) continue;
                        auto node = build(cc, cs, depth + 2);
                        if (!node) continue;
                        Matrix m = node->matrix();
                        // Content of this key frame is placed in the inner clip for the parent's
                        // span only, so the other key frames show theirs and not this.
                        VNode* raw = inner->placeOnFrame(from, std::move(node), m);
                        for (int f = from + 1; f <= to; ++f) inner->placeAgain(f, raw, m);
                    }
                    continue;
                }
                // A later occurrence shows the object built for the first one, at a new position.
                // Other differences, such as another fill or path, are not taken over.
                if (shared && persistent.count(id)) {
                    Matrix m = frameM * parseTransform(c.attribute("transform").value(), _problems);
                    if (std::strcmp(c.name(), "text") == 0 || std::strcmp(c.name(), "use") == 0) {
                        // Those carry an offset of their own beyond the transform attribute.
                        Style cs = fs;
                        // Built just to learn its matrix and then thrown away.
                        auto probe = build(c, cs, depth + 1);
                        if (probe) m = frameM * probe->matrix();
                    }
                    for (int f = from; f <= to; ++f) clip.placeAgain(f, persistent[id], m);
                    continue;
                }
                auto node = build(c, fs, depth + 1);
                if (!node) continue;
                Matrix m = frameM * node->matrix();
                VNode* raw = clip.placeOnFrame(from, std::move(node), m);
                for (int f = from + 1; f <= to; ++f) clip.placeAgain(f, raw, m);
                // Later key frames with this id find the object here and don't build another one.
                if (shared) persistent[id] = raw;
            }
        }
        // Done once the frames are filled, so the clip starts out stopped on the first one.
        clip.gotoAndStop(1);
    }

    const pugi::xml_document& _doc;
    std::vector<std::string>& _problems;
    // Handles into _doc, which must stay alive while they are used.
    std::map<std::string, pugi::xml_node> _byId;
    std::set<std::string> _inUse;
};

}  // namespace
}  // namespace platform::svg

#include "platform/text/HtmlText.h"

namespace platform::svg {
namespace {
// Defined down here because HtmlText.h is included just above, after the class.
std::vector<TextRun> Loader::HtmlTextRuns(const std::string& html, const TextFormat& f) {
    return HtmlText::parse(html, f);
}
}  // namespace

std::unique_ptr<VClip> load(const std::string& text, std::vector<std::string>& problems) {
    pugi::xml_document doc;
    auto res = doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    // Malformed XML still gives a clip, an empty one, with the parser's reason in the problems
    // list.
    if (!res) {
        problems.push_back(std::string("not well-formed XML: ") + res.description());
        return std::make_unique<VClip>();
    }
    Loader loader(doc, problems);
    return loader.run();
}

}  // namespace platform::svg
