// The program as a person uses it: the real kalvex on an X server with a
// real window manager (openbox), driven by real key presses and mouse
// clicks (XTEST, through xdotool).
//
// Each row of the table starts the program afresh and walks a script: an
// action, then what must hold once the program has taken it in (the focus,
// field texts, the open windows, the menu, the clipboard). Every step waits
// for its input to arrive and for its expectations to hold, with a timeout;
// nothing sleeps for a fixed time. On a failure the screen, the probe's last
// state and the program's output are saved next to the test log.
#include "tests/e2e/desktop_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

// Window titles are compared whole, with the program and with the window manager, so these have to
// match to the letter.
const std::string kMain = "Kalvex - Electronic calculations";
const std::string kAbout = "About Kalvex";
const std::string kWarning = "kalvex";  // a warning box is captioned with the program's name

// ---------------------------------------------------------------------------
// What a step looks at.

struct Observation {
    // All three are borrowed for a single poll. Expectations must not keep them, because the state
    // is replaced by a newer one at the next poll.
    const State& state;
    const XSession& x;
    Program& program;
};

// An expectation says what differs, or nothing when it holds.
struct Expect {
    // Names the expectation in the failure message, after the word "expected".
    std::string what;
    // Called again on every poll until it returns an empty string. It should therefore only look,
    // and its answer may differ from one call to the next.
    std::function<std::string(Observation&)> differs;
    // Tells the test loop not to wait for the input counters, since a program that is ending may
    // never write them again.
    bool endsProgram = false;
};

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Takes the first "focus" line, or nullptr when nothing has the focus. The pointer leads into
// `state` and must not outlive it.
const StateLine* FocusOf(const State& state) {
    const std::vector<const StateLine*> focus = state.All("focus");
    return focus.empty() ? nullptr : focus.front();
}

// An empty title means that none of the program's windows is active, as can happen for a moment
// while one window closes and another takes over.
std::string ActiveWindowOf(const State& state) {
    const StateLine* active = state.Find("window", "active", "1");
    return active ? (*active)["title"] : std::string();
}

// The window is active, for the program and for the window manager alike.
Expect Active(const std::string& title) {
    // The lambda captures the title by value: the expectation lives in a table long after this
    // function has returned. The other expectations below do the same.
    return {"active window " + Quoted(title), [title](Observation& seen) -> std::string {
                const std::string program = ActiveWindowOf(seen.state);
                // Asked of X at every poll, apart from the probe's state, so the two may disagree
                // for a moment. The expectation holds only once both have arrived at the title.
                const std::string manager = seen.x.ActiveTitle();
                if (program == title && manager == title) return {};
                return "the program's active window is " + Quoted(program) +
                       ", the window manager's " + Quoted(manager);
            }};
}

// Exactly these windows are open (menus aside).
Expect Windows(std::vector<std::string> titles) {
    // Both lists are sorted, so the order in which the program lists its windows does not matter.
    // Duplicates do: two windows with one title match only if the title is given twice.
    std::sort(titles.begin(), titles.end());
    std::string names;
    for (const std::string& title : titles) names += Quoted(title) + " ";
    return {"open windows " + names, [titles](Observation& seen) -> std::string {
                std::vector<std::string> open;
                // Takes every "window" line, active or not, so a window left open behind the
                // active one makes the comparison fail.
                for (const StateLine* window : seen.state.All("window"))
                    open.push_back((*window)["title"]);
                std::sort(open.begin(), open.end());
                if (open == titles) return {};
                std::string shown;
                for (const std::string& title : open) shown += Quoted(title) + " ";
                return "open: " + shown;
            }};
}

// The keyboard focus is on a control of the active window: kind "edit",
// "result", "button" or "tree", named by its label (an edit or a result),
// its text (a button) or "tree".
Expect Focus(const std::string& kind, const std::string& name) {
    return {"focus on " + kind + " " + Quoted(name),
            [kind, name](Observation& seen) -> std::string {
                // Three things must agree: the kind, the name and the window. A right control that
                // keeps the focus in a window no longer active does not count.
                const StateLine* focus = FocusOf(seen.state);
                if (focus == nullptr) return "no control has the focus";
                if ((*focus)["kind"] == kind && (*focus)["name"] == name &&
                    (*focus)["window"] == ActiveWindowOf(seen.state)) {
                    return {};
                }
                return "focus on " + (*focus)["kind"] + " " + Quoted((*focus)["name"]) + " in " +
                       Quoted((*focus)["window"]);
            }};
}
// Short forms that fix the kind, so that the rows read as a list of what the user sees.
Expect FocusEdit(const std::string& name) { return Focus("edit", name); }
Expect FocusButton(const std::string& name) { return Focus("button", name); }
// The tree has no label of its own; the name "tree" stands in its place.
Expect FocusTree() { return Focus("tree", "tree"); }
Expect FocusResult(const std::string& name) { return Focus("result", name); }

// The edit, result or named label `name` of the active window; nullptr when
// it has none.
const StateLine* FieldOfActiveWindow(const State& state, const std::string& name) {
    const std::string window = ActiveWindowOf(state);
    for (const char* kind : {"edit", "result", "label"}) {
        for (const StateLine* field : state.All(kind)) {
            if ((*field)["name"] == name && (*field)["window"] == window) return field;
        }
    }
    return nullptr;
}

// An edit, a result or a named label of the active window shows this text.
Expect Text(const std::string& name, const std::string& text) {
    return {Quoted(name) + " reads " + Quoted(text),
            [name, text](Observation& seen) -> std::string {
                // The field is looked up again on each poll. While a form is still opening the
                // answer is "no such field", which simply lets the wait go on.
                const StateLine* field = FieldOfActiveWindow(seen.state, name);
                if (field == nullptr)
                    return "no such field in " + Quoted(ActiveWindowOf(seen.state));
                return (*field)["text"] == text ? std::string()
                                                : "it reads " + Quoted((*field)["text"]);
            }};
}

// An edit or a result of the active window carries this note (its tooltip
// and accessible description; "" for none).
Expect Note(const std::string& name, const std::string& note) {
    return {Quoted(name) + " notes " + Quoted(note),
            [name, note](Observation& seen) -> std::string {
                // A line without a "note" field reads as "", so Note(name, "") holds both for an
                // empty note and for none.
                const StateLine* field = FieldOfActiveWindow(seen.state, name);
                if (field == nullptr)
                    return "no such field in " + Quoted(ActiveWindowOf(seen.state));
                return (*field)["note"] == note ? std::string()
                                                : "its note is " + Quoted((*field)["note"]);
            }};
}

// The selected part of a result's text.
Expect Selected(const std::string& name, const std::string& text) {
    return {Quoted(name) + " has " + Quoted(text) + " selected",
            [name, text](Observation& seen) -> std::string {
                // Looks through the results of all windows and takes the first of that name,
                // unlike Text and Note, which keep to the active window.
                const StateLine* result = seen.state.Find("result", "name", name);
                if (result == nullptr) return "no such result";
                return (*result)["selected"] == text ? std::string()
                                                     : "selected " + Quoted((*result)["selected"]);
            }};
}

// An edit's caret position and selection (start and length; -1 and 0 for none).
Expect Caret(const std::string& name, int cursor, int selectionStart = -1,
             int selectionLength = 0) {
    // The description is put together here, once; the lambda copies the three numbers along with
    // the name.
    std::ostringstream what;
    what << Quoted(name) << " caret " << cursor << ", selection " << selectionStart << "+"
         << selectionLength;
    return {what.str(), [=](Observation& seen) -> std::string {
                const StateLine* edit = seen.state.Find("edit", "name", name);
                if (edit == nullptr) return "no such edit";
                // Number turns a missing field into 0, so the default start of -1 holds only if
                // the state really says -1.
                if (edit->Number("cursor") == cursor &&
                    edit->Number("selstart") == selectionStart &&
                    edit->Number("sellen") == selectionLength) {
                    return {};
                }
                // Shows the fields as they were written, so a missing one appears as a gap and not
                // as 0.
                return "caret " + (*edit)["cursor"] + ", selection " + (*edit)["selstart"] + "+" +
                       (*edit)["sellen"];
            }};
}

// Every result of the active window shows a text: it has been calculated.
Expect ResultsFilled() {
    return {"every result filled", [](Observation& seen) -> std::string {
                const std::string window = ActiveWindowOf(seen.state);
                // Counted so that a window without any result fails. Without the count, a form
                // that had not opened yet would pass as filled.
                int results = 0;
                for (const StateLine* result : seen.state.All("result")) {
                    // Results of windows in the background are passed over; they may well be
                    // empty.
                    if ((*result)["window"] != window) continue;
                    ++results;
                    if ((*result)["text"].empty()) return Quoted((*result)["name"]) + " is empty";
                }
                return results > 0 ? std::string() : "no results in " + Quoted(window);
            }};
}

// The main window's tree line and the lines of its items.
const StateLine* MainTreeOf(const State& state) {
    for (const StateLine* tree : state.All("tree")) {
        if ((*tree)["window"] == kMain) return tree;
    }
    return nullptr;
}

const StateLine* MainTreeItem(const State& state, const std::string& label) {
    for (const StateLine* item : state.All("treeitem")) {
        if ((*item)["window"] == kMain && (*item)["label"] == label) return item;
    }
    return nullptr;
}

// The tree's caret item: the current item, and the selected one.
Expect TreeCaret(const std::string& label) {
    return {"tree caret on " + Quoted(label), [label](Observation& seen) -> std::string {
                const StateLine* found = MainTreeOf(seen.state);
                if (found == nullptr) return "no tree";
                const StateLine& tree = *found;
                if (tree["current"] == label && tree["selected"] == label) return {};
                return "current " + Quoted(tree["current"]) + ", selected " +
                       Quoted(tree["selected"]);
            }};
}

// A menu is open with exactly these items (texts with their "&" and
// shortcut), in order; "-" items are not listed (separators).
Expect Menu(std::vector<std::string> items) {
    std::string names;
    for (const std::string& item : items) names += Quoted(item) + " ";
    return {"menu " + names, [items](Observation& seen) -> std::string {
                // An open submenu would be a second "menu" line, and its items would mix with
                // those of the first, so exactly one menu is required.
                if (seen.state.All("menu").size() != 1) return "no menu (or more than one)";
                std::vector<std::string> shown;
                std::string described;
                // The order counts here, unlike with windows: the item texts are compared one by
                // one from the top.
                for (const StateLine* item : seen.state.All("menuitem")) {
                    shown.push_back((*item)["text"]);
                    // Whether an item is greyed appears only in the message. A list with the right
                    // texts matches even if some items are disabled.
                    described +=
                        Quoted((*item)["text"]) + ((*item)["enabled"] == "1" ? " " : " (greyed) ");
                }
                return shown == items ? std::string() : "menu " + described;
            }};
}

// A submenu is open, titled by its entry, with exactly these items (as Menu).
Expect Submenu(const std::string& title, std::vector<std::string> items) {
    std::string names;
    for (const std::string& item : items) names += Quoted(item) + " ";
    return {"submenu " + Quoted(title) + " " + names,
            [title, items](Observation& seen) -> std::string {
                if (seen.state.Find("menu", "title", title) == nullptr) return "no such submenu";
                std::vector<std::string> shown;
                std::string described;
                for (const StateLine* item : seen.state.All("menuitem")) {
                    if ((*item)["menu"] != title) continue;
                    shown.push_back((*item)["text"]);
                    described +=
                        Quoted((*item)["text"]) + ((*item)["enabled"] == "1" ? " " : " (greyed) ");
                }
                return shown == items ? std::string() : "submenu " + described;
            }};
}

// The open menu is drawn on the screen: its area shows more than one colour
// (a window that is mapped but never painted shows one).
Expect MenuPainted() {
    return {"the menu drawn", [](Observation& seen) -> std::string {
                const std::vector<const StateLine*> menus = seen.state.All("menu");
                if (menus.size() != 1) return "no menu (or more than one)";
                const StateLine& menu = *menus.front();
                // Reads the pixels back from the server at the place the probe gives. An area that
                // cannot be read counts 0 colours and fails like an unpainted one with 1.
                const int colours = seen.x.ColoursIn(
                    {menu.Number("x"), menu.Number("y"), menu.Number("w"), menu.Number("h")});
                return colours > 1
                           ? std::string()
                           : "the menu's area shows " + std::to_string(colours) + " colour(s)";
            }};
}

// Also holds when no menu was ever open, so it tells something only after a step that saw one.
Expect NoMenu() {
    return {"no menu open", [](Observation& seen) -> std::string {
                return seen.state.All("menu").empty() ? std::string() : "a menu is open";
            }};
}

// The tree's item is expanded (or collapsed).
Expect Expanded(const std::string& label, bool expanded = true) {
    return {Quoted(label) + (expanded ? " expanded" : " collapsed"),
            [label, expanded](Observation& seen) -> std::string {
                const StateLine* item = MainTreeItem(seen.state, label);
                if (item == nullptr) return "no such item shown";
                return (*item)["expanded"] == (expanded ? "1" : "0") ? std::string() : "it is not";
            }};
}

// The tree has been scrolled down from its top.
Expect TreeScrolled() {
    return {"the tree scrolled down", [](Observation& seen) -> std::string {
                const StateLine* tree = MainTreeOf(seen.state);
                if (tree == nullptr) return "no tree";
                return tree->Number("scroll") > 0 ? std::string() : "it shows its top";
            }};
}

// The window's controls are drawn in its own X window: none has one of its
// own, which would take the pointer's input over everything it covers.
Expect NoChildWindows(const std::string& title) {
    return {Quoted(title) + " without X windows inside", [title](Observation& seen) -> std::string {
                const int children = seen.x.ChildWindowsOf(title);
                return children == 0 ? std::string()
                                     : "it holds " + std::to_string(children) + " X window(s)";
            }};
}

// The clipboard, read through X from whoever holds it.
Expect Clipboard(const std::string& text) {
    return {"clipboard " + Quoted(text), [text](Observation& seen) -> std::string {
                // Each call makes a full request to the owner of the clipboard and can take
                // several seconds if nobody answers.
                const std::optional<std::string> held = seen.x.Clipboard();
                // Having no text differs from having an empty one: Clipboard("") holds only when
                // an owner supplies "".
                if (held == text) return {};
                return held ? "clipboard " + Quoted(*held) : "nothing on the clipboard";
            }};
}

// The program has ended with status 0.
Expect Ended() {
    // HasEnded has to be asked first, since it is what collects the status that ExitStatus
    // returns.
    Expect expect{"the program ended with status 0", [](Observation& seen) -> std::string {
                      if (!seen.program.HasEnded()) return "it still runs";
                      return seen.program.ExitStatus() == 0
                                 ? std::string()
                                 : "it ended with status " +
                                       std::to_string(seen.program.ExitStatus());
                  }};
    // Set afterwards because the other expectations leave the flag at its default of false.
    expect.endsProgram = true;
    return expect;
}

// The window's frame, title bar included, is centred on the work area
// (`owner` empty) or over the owner's frame, to the pixel.
Expect FrameCentred(const std::string& title, const std::string& owner = {}) {
    return {
        Quoted(title) + " centred with its frame" + (owner.empty() ? "" : " over " + Quoted(owner)),
        [title, owner](Observation& seen) -> std::string {
            // FrameOf gives nothing until the window manager has set the frame's extents, so a
            // window just opened is waited for and not judged too early.
            const std::optional<XSession::Rect> frame = seen.x.FrameOf(title);
            std::optional<XSession::Rect> around = seen.x.WorkArea();
            // While the owner's frame is unknown this replaces the work area with nothing, so the
            // window is not measured against the screen by mistake.
            if (!owner.empty()) around = seen.x.FrameOf(owner);
            if (!frame || !around) return "no frame known yet";
            // Twice the distance between the two centres, to stay with whole numbers. In a work
            // area 1280 wide from 0, a frame 401 wide gives -1 at x = 439 and 1 at x = 440, and
            // both pass as the nearest places. At 441 it gives 3 and fails.
            const int dx = 2 * (frame->x - around->x) + frame->width - around->width;
            const int dy = 2 * (frame->y - around->y) + frame->height - around->height;
            if (std::abs(dx) <= 1 && std::abs(dy) <= 1) return {};
            std::ostringstream out;
            // Halving with 2.0 gives the real distance, which can end in half a pixel.
            out << "frame " << frame->width << "x" << frame->height << " at " << frame->x << ","
                << frame->y << " is off centre by " << dx / 2.0 << "," << dy / 2.0 << " px";
            return out.str();
        }};
}

// ---------------------------------------------------------------------------
// What a step does.

// Where on the screen a click goes, found in the probe's state.
struct Target {
    std::string describe;
    // Gives no position while the target is not there. It is evaluated when the step runs, so a
    // click goes where the control is then, not where it was when the table was built.
    std::function<std::optional<std::pair<int, int>>(const State&, const XSession&)> where;
};

// Passes a failed search on, so the functions below can hand over the result of Find directly.
std::optional<std::pair<int, int>> CentreOf(const StateLine* line) {
    if (line == nullptr) return std::nullopt;
    return line->Centre();
}

// A control of the active window by its kind and name.
Target Control(const std::string& kind, const std::string& name) {
    // The window is part of the search because names repeat: several forms have a "Calculate" and
    // a "Close" button, and only the active window's is meant.
    return {kind + " " + Quoted(name), [kind, name](const State& state, const XSession&) {
                const std::string window = ActiveWindowOf(state);
                for (const StateLine* line : state.All(kind)) {
                    if ((*line)["name"] == name && (*line)["window"] == window)
                        return CentreOf(line);
                }
                // Spelled out in full because all returns of a lambda without a declared return
                // type must have the same type; std::nullopt would not compile here.
                return std::optional<std::pair<int, int>>();
            }};
}
Target Button(const std::string& name) { return Control("button", name); }
Target Edit(const std::string& name) { return Control("edit", name); }
Target Result(const std::string& name) { return Control("result", name); }

// Searches by the label alone, without asking which window is active. An item has to be in the
// state to be clicked, so the rows open its branch first.
Target Item(const std::string& label) {
    return {"tree item " + Quoted(label), [label](const State& state, const XSession&) {
                return CentreOf(state.Find("treeitem", "label", label));
            }};
}

// The expand button (+/-) of a tree item that has children.
Target ExpandButton(const std::string& label) {
    return {"expand button of " + Quoted(label),
            [label](const State& state, const XSession&) -> std::optional<std::pair<int, int>> {
                const StateLine* item = MainTreeItem(state, label);
                if (item == nullptr || (*item)["buttonx"].empty()) return std::nullopt;
                return std::make_pair(item->Number("buttonx"), item->Number("buttony"));
            }};
}

// The middle of the main window's tree.
Target TreeMiddle() {
    return {"the tree",
            [](const State& state, const XSession&) { return CentreOf(MainTreeOf(state)); }};
}

Target MenuItem(const std::string& text) {
    // The text is the full one, with "&" and, where there is one, the tab and the shortcut.
    return {"menu item " + Quoted(text), [text](const State& state, const XSession&) {
                return CentreOf(state.Find("menuitem", "text", text));
            }};
}

// Blank space in the tree, below its last item.
Target TreeBlank() {
    return {"blank space in the tree",
            [](const State& state, const XSession&) -> std::optional<std::pair<int, int>> {
                const std::vector<const StateLine*> trees = state.All("tree");
                const std::vector<const StateLine*> items = state.All("treeitem");
                // Without any item there is no last one to measure from, so the target counts as
                // not there yet.
                if (trees.empty() || items.empty()) return std::nullopt;
                const StateLine& last = *items.back();
                // Goes 20 pixels below the lower edge of the item listed last: y = 200 and h = 16
                // give 236.
                const int y = last.Number("y") + last.Number("h") + 20;
                // If the items fill the tree, the point would fall outside it and the click would
                // hit something else. No position is given then, and the action fails after its
                // wait.
                if (y >= trees.front()->Number("y") + trees.front()->Number("h"))
                    return std::nullopt;
                // Moves 40 pixels right of where the item begins, well inside the tree and not on
                // its edge.
                return std::make_pair(last.Number("x") + 40, y);
            }};
}

// A free spot of the active window: near its bottom right corner, where no
// control lies in any of the program's windows.
Target WindowBlank() {
    return {"free space of the window",
            [](const State& state, const XSession&) -> std::optional<std::pair<int, int>> {
                const StateLine* window = state.Find("window", "active", "1");
                if (window == nullptr) return std::nullopt;
                // Stays 4 pixels inside the corner on both axes, so that the click still hits the
                // window and not its frame: x = 100 and w = 400 give 496.
                return std::make_pair(window->Number("x") + window->Number("w") - 4,
                                      window->Number("y") + window->Number("h") - 4);
            }};
}

// The close box in the title bar of a window, where openbox's default
// theme puts it: at the right end, as wide as the title bar is high.
Target CloseBox(const std::string& title) {
    return {"close box of " + Quoted(title),
            [title](const State&, const XSession& x) -> std::optional<std::pair<int, int>> {
                const std::optional<XSession::Rect> frame = x.FrameOf(title);
                const std::optional<XSession::Rect> client = x.ClientOf(title);
                // Both rectangles come from X, one after the other, and either can be missing
                // while the window is opening or closing.
                if (!frame || !client) return std::nullopt;
                // The client begins right under the title bar, so the difference of the two upper
                // edges is the height of the bar.
                const int titleBar = client->y - frame->y;
                // Half a bar's width in from the right end, and 2 pixels more for the border. A
                // frame 402 wide at (100, 100) with a bar of 20 is clicked at (490, 110).
                return std::make_pair(frame->x + frame->width - titleBar / 2 - 2,
                                      frame->y + titleBar / 2);
            }};
}

// Declared ahead because an action's function takes a Driver, while the class itself comes after
// Action, Step and Row.
class Driver;

struct Action {
    // Appears in the failure message beside the number of the step.
    std::string describe;
    int keys = 0;    // key strokes the program must receive
    int clicks = 0;  // mouse button releases the program must receive
    // Returns false when the input could not be sent: the target did not show in time, or xdotool
    // failed. The test then stops at this step.
    std::function<bool(Driver&)> run;
};

// The action runs once; the expectations are then polled together until all hold in the same poll.
// An empty list only waits for the input to arrive.
struct Step {
    Action action;
    std::vector<Expect> expect;
};

struct Row {
    // Serves as the name of the test and of its evidence files, so it must be unique and made of
    // letters, digits and underscores only.
    const char* name;
    std::vector<Step> steps;
};

// googletest finds this by argument-dependent lookup and prints the name of the row. Without it a
// failing parameter would be shown as raw bytes.
void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

// Gives actions access to the session and the program. It only borrows both, so it has to be gone
// before they are.
class Driver {
public:
    Driver(XSession& x, Program& program) : m_x(x), m_program(program) {}

    // Every call reads the state file again, so two calls in a row can give different states.
    State Now() const { return m_program.Read(); }
    XSession& X() const { return m_x; }

    // The screen position of a target, waiting for it to show.
    std::optional<std::pair<int, int>> Locate(const Target& target) {
        std::optional<std::pair<int, int>> where;
        // Keeps the position found by the poll that succeeded, so nothing is looked up a second
        // time. When the default timeout runs out, `where` is still empty and the caller's action
        // fails.
        WaitUntil([&] { return (where = target.where(Now(), m_x)).has_value(); });
        return where;
    }

private:
    XSession& m_x;
    Program& m_program;
};

// Splits at any run of blanks and gives an empty list for an empty text.
std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// Key strokes in xdotool's names ("Tab", "Return", "shift+F10", "Menu").
Action Key(const std::string& keys) {
    // Split before the lambda is made, because the number of strokes is part of the action. "Home
    // Down Down" counts 3, while "shift+F10" is one word and counts 1.
    const std::vector<std::string> strokes = Words(keys);
    return {"key " + keys, static_cast<int>(strokes.size()), 0, [strokes](Driver& driver) {
                // The delay of 40 milliseconds keeps the strokes apart. All of them go out in one
                // run of xdotool, in the order given.
                std::vector<std::string> arguments{"key", "--delay", "40"};
                arguments.insert(arguments.end(), strokes.begin(), strokes.end());
                return XdoTool(driver.X(), arguments);
            }};
}

// Keys the window manager takes for itself (alt+F4 closes the active
// window): the program never receives them.
Action WindowManagerKey(const std::string& keys) {
    // Starts from an ordinary key action, so sending works the same way, and changes only what is
    // expected of the program.
    Action action = Key(keys);
    action.describe = "window manager key " + keys;
    // With the count left in, the test would wait for a stroke that never reaches the program, and
    // the step would fail after its timeout.
    action.keys = 0;
    return action;
}

Action Type(const std::string& text) {
    // Counts one stroke for each byte, which fits the ASCII texts of the rows. A character of
    // several bytes would make the test wait for more strokes than are sent.
    return {"type " + Quoted(text), static_cast<int>(text.size()), 0, [text](Driver& driver) {
                return XdoTool(driver.X(), {"type", "--delay", "40", text});
            }};
}

Action Mouse(const std::string& verb, const Target& target, std::vector<std::string> buttons,
             int clicks) {
    // The target and the buttons are copied into the lambda, and the target is located only when
    // the step runs. No key strokes are expected.
    return {verb + " " + target.describe, 0, clicks, [target, buttons](Driver& driver) {
                const std::optional<std::pair<int, int>> where = driver.Locate(target);
                if (!where) return false;
                // With --sync, xdotool waits until the pointer has moved before it goes on to the
                // buttons, so the press does not land at the old place.
                std::vector<std::string> arguments{"mousemove", "--sync",
                                                   std::to_string(where->first),
                                                   std::to_string(where->second)};
                // The button command follows in the same run, so nothing else moves the pointer in
                // between.
                arguments.insert(arguments.end(), buttons.begin(), buttons.end());
                return XdoTool(driver.X(), arguments);
            }};
}
// The last argument is the number of releases the program must report: 1 for a single click with
// either button.
Action Click(const Target& target) { return Mouse("click", target, {"click", "1"}, 1); }
Action RightClick(const Target& target) { return Mouse("right-click", target, {"click", "3"}, 1); }
// Two clicks 80 milliseconds apart, close enough to count as a double click, and so two releases
// to wait for.
Action DoubleClick(const Target& target) {
    return Mouse("double-click", target, {"click", "--repeat", "2", "--delay", "80", "1"}, 2);
}

// Turns the mouse wheel towards the user by `notches` over the target.
Action WheelDown(const Target& target, int notches) {
    return Mouse("wheel down over", target,
                 {"click", "--repeat", std::to_string(notches), "--delay", "40", "5"}, 0);
}

// Presses the left button on one target and lets it go on another.
Action Drag(const Target& from, const Target& to) {
    // A whole drag counts as one click, since the button is let go only once.
    return {"drag from " + from.describe + " to " + to.describe, 0, 1, [from, to](Driver& driver) {
                const std::optional<std::pair<int, int>> start = driver.Locate(from);
                // Both ends are located before the button goes down. Should one of them not show,
                // nothing has been pressed and no button stays held.
                const std::optional<std::pair<int, int>> end = driver.Locate(to);
                if (!start || !end) return false;
                // The pointer first goes halfway down in the starting column and then to the end,
                // so the program sees movement with the button held and not just a jump to the
                // target.
                const int middleY = (start->second + end->second) / 2;
                return XdoTool(
                    driver.X(),
                    {"mousemove", "--sync", std::to_string(start->first),
                     std::to_string(start->second), "mousedown", "1", "mousemove", "--sync",
                     std::to_string(start->first), std::to_string(middleY), "mousemove", "--sync",
                     std::to_string(end->first), std::to_string(end->second), "mouseup", "1"});
            }};
}

// Nothing: only look.
Action Look() {
    // Adds nothing to the counters, so the step goes straight to its expectations. They are still
    // waited for like those of any other step.
    return {"look", 0, 0, [](Driver&) { return true; }};
}

// Only look, and with KALVEX_E2E_SHOTS set keep what the screen shows as
// NAME.png beside the evidence of failures, for a person to look at.
Action Shot(const std::string& name) {
    return {"look at the screen", 0, 0, [name](Driver& driver) {
                if (std::getenv("KALVEX_E2E_SHOTS") == nullptr) return true;
                std::filesystem::create_directories(KALVEX_E2E_EVIDENCE);
                return driver.X().SaveScreenshot(std::string(KALVEX_E2E_EVIDENCE) + "/" + name +
                                                 ".png");
            }};
}

// ---------------------------------------------------------------------------
// Paths through the program, as steps.

// Opens a leaf's form from the tree by keyboard: `path` moves the caret
// from nothing selected to the leaf.
std::vector<Step> OpenByKeyboard(const std::string& path, const std::string& leaf,
                                 const std::string& form, Expect firstFocus) {
    // Two steps and not one: the caret must have reached the leaf before Return is sent, so a
    // wrong path fails with the item it ended on and not with a wrong form. The second step also
    // checks that the form lies centred over the main window.
    return {{Key(path), {TreeCaret(leaf), FocusTree()}},
            {Key("Return"),
             {Active(form), Windows({kMain, form}), firstFocus, FrameCentred(form, kMain)}}};
}

// A click on the first item shown whole in the tree other than the caret
// item: it becomes the caret item, and the tree takes the focus.
std::vector<Step> ClickAnotherTreeItem() {
    const auto clicked = std::make_shared<std::string>();
    const Target other{
        "another tree item",
        [clicked](const State& state, const XSession&) -> std::optional<std::pair<int, int>> {
            const StateLine* tree = MainTreeOf(state);
            if (tree == nullptr) return std::nullopt;
            const int top = tree->Number("y");
            const int bottom = top + tree->Number("h");
            for (const StateLine* item : state.All("treeitem")) {
                const int y = item->Number("y");
                if ((*item)["window"] != kMain || (*item)["label"] == (*tree)["current"] ||
                    y < top || y + item->Number("h") > bottom) {
                    continue;
                }
                *clicked = (*item)["label"];
                // Near the label's start: a long label runs on beyond the view.
                return std::make_pair(item->Number("x") + std::min(item->Number("w") / 2, 40),
                                      y + item->Number("h") / 2);
            }
            return std::nullopt;
        }};
    const Expect caret{"tree caret on the item clicked",
                       [clicked](Observation& seen) { return TreeCaret(*clicked).differs(seen); }};
    return {{Click(other), {caret, FocusTree()}}};
}

// Joins partial scripts, so a row can begin with a shared path and go on with its own steps.
// `first` is a copy and neither operand changes.
std::vector<Step> operator+(std::vector<Step> first, const std::vector<Step>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The mouse in the main window once the form (and whatever it opened) has
// gone: Escape, then a click on another tree item.
std::vector<Step> EscapeToTheTreeAndClickInIt() {
    return std::vector<Step>{{Key("Escape"), {Active(kMain), Windows({kMain})}}} +
           ClickAnotherTreeItem();
}

// The paths to the leaves the rows use.
const std::string kParallelLine = "Capacitance of a parallel line";  // form 153
// The leaf's label in the tree and the title of the form it opens are different texts, so each
// leaf has both.
const std::string kParallelLineTitle = "Calculate capacitance of a parallel line";
// The paths start from a tree with nothing selected and all branches closed. Home goes to the
// first item, Right opens the branch the caret is on without leaving it, and each Down goes one
// item on.
const std::string kToParallelLine = "Home Down Down Right Down Down";
const std::string kResistance = "INPUT: Length,diameter - OUTPUT: Resistance";  // form 155
// Passed to OpenByKeyboard as the form, where it has to be the active window and be open beside
// the main one.
const std::string kResistanceTitle = "Calculate resistance";
// End goes to the last top item, whose branch then opens. Two steps down reach this leaf, and the
// item above it is the one the rows with Up arrive at.
const std::string kToResistance = "End Right Down Down";
const std::string kCoil =
    "INPUT: Diameter,lenght,number of windings - OUTPUT: Inductance";  // form 142
// A form that opens with the focus on its Calculate button, not on an input.
const std::string kCoilTitle = "Inductance of coils";
// A path depends on the order of the tree: an item added above this leaf needs one more Down.
const std::string kToCoil = "Home Down Down Down Right Down Down Down Down Down";
const std::string kDoublefilter =
    "INPUT: Frequency1,Frequency2,resistance at output - OUTPUT: L1,L2,C,Z";
// Its leaf label does not say highpass, so only the title shows that the path led to the right
// form.
const std::string kDoublefilterTitle = "Calculate L - C highpass doublefilter";  // form 167
// Opens two levels: the first Right opens the group, and the second one the branch inside it.
const std::string kToHighpassDoublefilter = "Home Down Down Down Down Right Down Right Down";
const std::string kBandfilter =
    "INPUT: Centerfrequency,Lower borderfrequency,Z - OUTPUT: Upper "
    "borderfrequency,bandwidth,L1,L2,C1,C2";
// Defined before kResponseTitle, which is built from it when the program starts. Within one source
// file such constants are set up from top to bottom.
const std::string kBandfilterTitle = "Calculate L - C bandfilter";  // form 179
// Opens the first group and then the branch right under it; the leaf is the first item of that
// branch.
const std::string kToBandfilter = "Home Right Down Right Down";

const std::string kMaxCurrent = "INPUT: Diameter of wire - OUTPUT: Max. Current";  // form 156
const std::string kMaxCurrentTitle = "Calculate maximal current of resistors";
const std::string kChokes = "Inductance of AF-Chokes";  // form 149
const std::string kChokesTitle = "Calculate inductance of AF - chokes";

// Form 153's fields.
const std::string kLineLength = "Length of line (cm) :";
// Field names are the complete labels, with unit and colon, because the search compares them
// whole.
const std::string kWireDistance = "Distance between wires (cm) :";
const std::string kLineCapacitance = "Capacitance of line (pF) :";
// Form 155's.
const std::string kWireLength = "Length of wire (m) :";
// An input that comes second in the Tab order of the form, after the length.
const std::string kWireDiameter = "Diameter of wire (mm) :";
const std::string kSpecificResistance = "Specific resistance (Ohms) :";
// A result and not an input: Tab passes it by, and the rows reach it with the mouse.
const std::string kWireResistance = "Resistance (Ohms) :";

// Form 179's, and its response window.
const std::string kBandZ = "Z (Ohms) :";
// The response window carries the form's title after its own word, so a change to the form's title
// changes both.
const std::string kResponseTitle = "Response - " + kBandfilterTitle;

// From "Calculate", where form 179 opens: fc = 1000, fl = 800, Z = 50 and Enter.
std::vector<Step> CalculateBandfilter() {
    // Two Tabs lead from Calculate over Close to the first input. The texts in between have no
    // expectations of their own; the focus checks and the filled results at the end show that they
    // went into the right fields. The last focus check makes sure that Return left the caret in
    // the Z field.
    return {{Key("Tab Tab"), {FocusEdit("Centerfrequency (Hz) :")}},
            {Type("1000"), {}},
            {Key("Tab"), {}},
            {Type("800"), {}},
            {Key("Tab"), {FocusEdit(kBandZ)}},
            {Type("50"), {}},
            {Key("Return"), {ResultsFilled(), FocusEdit(kBandZ)}}};
}

// "&" stands before the letter that chooses the item from the keyboard, and the tab separates the
// text from its shortcut. The rows use the letter: "a" opens About.
const std::vector<std::string> kWindowMenu = {"&Close\tAlt+F4", "&About Kalvex..."};
std::vector<std::string> operator+(std::vector<std::string> first,
                                   const std::vector<std::string>& second) {
    // Appends whole menus to each other, such as an extra first item followed by the menu of an
    // input.
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// An overload for a single item, so that an entry can be added at the end of a shared menu without
// braces.
std::vector<std::string> operator+(std::vector<std::string> first, const std::string& last) {
    first.push_back(last);
    return first;
}

const std::vector<std::string> kResultMenu = {"&Copy\tCtrl+C", "Select &All\tCtrl+A"};
const std::string kStandardValues = "Standard &values...";
const std::string kStandardValuesTitle = "Standard values";
// An input's own menu, then the form's (with a result that is a part).
// clang-format off
const std::vector<std::string> kInputMenu = {
    "&Undo\tCtrl+Z", "Cu&t\tCtrl+X",        "&Copy\tCtrl+C", "&Paste\tCtrl+V",
    "&Delete\tDel",  "Select &All\tCtrl+A", "Copy &results", kStandardValues};
// clang-format on
// Form 142's.
const std::string kWindings = "Number of windings :";
// Form 179's.
const std::string kBandCapacitance = "Capacitance 1 (F) :";
const std::string kResponse = "Respo&nse...";
const std::string kBuild = "&Build with standard parts...";
const std::string kBuildTitle = "Build with standard parts - " + kBandfilterTitle;
// The results' submenus, last in a form's menu: each result's label with the
// first letter or digit no entry before it has as its mnemonic.
const std::vector<std::string> kParallelLineSubmenus = {"Capac&itance of line (pF)"};
const std::vector<std::string> kResistanceSubmenus = {"R&esistance (Ohms)"};
const std::vector<std::string> kCoilSubmenus = {"&Inductance (nH)"};
// Form 179's from its window, and from an input.
const std::vector<std::string> kBandfilterSubmenus = {
    "&Upper borderfrequency (Hz)", "B&andwidth (Hz)",    "&Inductance 1 (H)",
    "In&ductance 2 (H)",           "&Capacitance 1 (F)", "Ca&pacitance 2 (F)"};
const std::vector<std::string> kBandfilterInputSubmenus = {
    "Upp&er borderfrequency (Hz)", "Band&width (Hz)",    "&Inductance 1 (H)",
    "Inductance &2 (H)",           "Capacitance &1 (F)", "Capacitance 2 (&F)"};

// clang-format off
const Row kRows[] = {
    // The main paths.
    {"StartsWithTheTreeFocusedAndCentredWithItsFrame",
     {{Look(),
       {Active(kMain), Windows({kMain}), FocusTree(), TreeCaret(""), FrameCentred(kMain)}}}},
    {"OpensAFormByKeyboardAndEscapeReturnsToTheSameItem",
     OpenByKeyboard(kToResistance, kResistance, kResistanceTitle, FocusEdit(kWireLength)) +
         std::vector<Step>{
             {Key("Escape"),
              {Active(kMain), Windows({kMain}), FocusTree(), TreeCaret(kResistance)}},
             {Key("Return"),
              {Active(kResistanceTitle), FocusEdit(kWireLength), Text(kWireLength, "")}}} +
         EscapeToTheTreeAndClickInIt()},
    {"OpensAFormByDoubleClick",
     std::vector<Step>{
         {Key("End Right"), {TreeCaret("R E S I S T O R S")}},
         {DoubleClick(Item(kResistance)), {Active(kResistanceTitle), FocusEdit(kWireLength)}},
         {Click(Button("Close")),
          {Active(kMain), Windows({kMain}), FocusTree(), TreeCaret(kResistance)}}} +
         ClickAnotherTreeItem()},
    {"TypeEnterOkAndGoOnTypingInTheSameField",
     OpenByKeyboard(kToParallelLine, kParallelLine, kParallelLineTitle, FocusEdit(kLineLength)) +
         std::vector<Step>{{Type("100"), {Text(kLineLength, "100")}},
                           {Key("Tab"), {FocusEdit("Diameter of wires (cm) :")}},
                           {Type("0.2"), {}},
                           {Key("Tab"), {}},
                           {Type("1"), {}},
                           {Key("Tab"), {}},
                           {Type("1"), {}},
                           {Key("Tab"), {FocusEdit(kWireDistance)}},
                           {Type("0.4"), {Text(kWireDistance, "0.4")}},
                           {Key("Return"),
                            {Active(kWarning), Windows({kMain, kParallelLineTitle, kWarning}),
                             FocusButton("OK")}},
                           {Key("Return"),
                            {Active(kParallelLineTitle), Windows({kMain, kParallelLineTitle}),
                             FocusEdit(kWireDistance), Caret(kWireDistance, 3), ResultsFilled()}},
                           {Type("9"), {Text(kWireDistance, "0.49"), Text(kLineLength, "100")}},
                           {Click(Edit(kLineLength)), {FocusEdit(kLineLength)}}} +
         EscapeToTheTreeAndClickInIt()},
    {"FormOpeningOnCalculateKeepsTheInputAfterAWarning",
     OpenByKeyboard(kToHighpassDoublefilter, kDoublefilter, kDoublefilterTitle,
                    FocusButton("Calculate")) +
         std::vector<Step>{
             {Key("Tab Tab"), {FocusEdit("Frequency 1 (Hz) :")}},
             {Type("2000"), {}},
             {Key("Tab"), {}},
             {Type("1000"), {}},
             {Key("Tab"), {FocusEdit("Resistance at output (Ohms) :")}},
             {Type("50"), {}},
             {Key("Return"), {Active(kWarning)}},
             {Key("Return"),
              {Active(kDoublefilterTitle), FocusEdit("Resistance at output (Ohms) :")}},
             {Type("0"),
              {Text("Resistance at output (Ohms) :", "500"), Text("Frequency 1 (Hz) :", "2000")}},
             {Click(Edit("Frequency 1 (Hz) :")), {FocusEdit("Frequency 1 (Hz) :")}}} +
         EscapeToTheTreeAndClickInIt()},
    {"BandfilterOpeningOnCalculateKeepsTheInputAfterAWarning",
     OpenByKeyboard(kToBandfilter, kBandfilter, kBandfilterTitle, FocusButton("Calculate")) +
         std::vector<Step>{
             {Key("Tab Tab"), {FocusEdit("Centerfrequency (Hz) :")}},
             {Type("1000"), {}},
             {Key("Tab"), {}},
             {Type("2000"), {FocusEdit("Lower borderfrequency (Hz) :")}},
             {Key("Return"), {Active(kWarning)}},
             {Key("space"),
              {Active(kBandfilterTitle), FocusEdit("Lower borderfrequency (Hz) :"),
               Caret("Lower borderfrequency (Hz) :", 4)}},
             {Type("5"), {Text("Lower borderfrequency (Hz) :", "20005")}},
             {Click(Edit("Centerfrequency (Hz) :")), {FocusEdit("Centerfrequency (Hz) :")}}} +
         EscapeToTheTreeAndClickInIt()},
    {"WarningClosedByMouseGivesTheFocusBack",
     OpenByKeyboard(kToParallelLine, kParallelLine, kParallelLineTitle, FocusEdit(kLineLength)) +
         std::vector<Step>{
             {Type("12"), {}},
             {Key("Left"), {Caret(kLineLength, 1)}},
             {Click(Button("Calculate")), {Active(kWarning)}},
             {Click(Button("OK")), {Active(kParallelLineTitle), FocusButton("Calculate")}},
             {Key("Return"), {Active(kWarning)}},
             {Key("Return"), {Active(kParallelLineTitle)}},
             {Click(Edit(kLineLength)), {FocusEdit(kLineLength)}}} +
         EscapeToTheTreeAndClickInIt()},
    {"AboutByKeyboardTwiceInARow",
     std::vector<Step>{{Key("Tab Tab"), {FocusButton("About")}},
                       {Key("Return"),
                        {Active(kAbout), Windows({kMain, kAbout}), FocusButton("OK"),
                         FrameCentred(kAbout, kMain)}},
                       {Key("Return"), {Active(kMain), Windows({kMain}), FocusButton("About")}},
                       {Key("Return"), {Active(kAbout)}},
                       {Key("Escape"), {Active(kMain), FocusButton("About")}}} +
         ClickAnotherTreeItem()},
    {"AboutByButtonClick",
     std::vector<Step>{
         {Click(Button("About")), {Active(kAbout), FocusButton("OK")}},
         {Click(Button("OK")), {Active(kMain), Windows({kMain}), FocusButton("About")}}} +
         ClickAnotherTreeItem()},
    {"TreeFocusComesBackAfterAForm",
     OpenByKeyboard(kToResistance, kResistance, kResistanceTitle, FocusEdit(kWireLength)) +
         std::vector<Step>{
             {Click(Button("Close")), {Active(kMain), FocusTree(), TreeCaret(kResistance)}},
             {Key("Up"), {TreeCaret("INPUT: Diameter of wire - OUTPUT: Max. Current")}}} +
         ClickAnotherTreeItem()},

    // The mouse works in the main window after a modal window, whichever
    // way that closed.
    {"ClickOnALeafAfterAboutClosedByReturn",
     {{Key("End Right"), {TreeCaret("R E S I S T O R S")}},
      {Click(Button("About")), {Active(kAbout), FocusButton("OK")}},
      {Key("Return"), {Active(kMain), Windows({kMain}), NoChildWindows(kMain)}},
      {Click(Item(kMaxCurrent)), {TreeCaret(kMaxCurrent), FocusTree()}},
      {Key("Return"), {Active(kMaxCurrentTitle)}}}},
    {"ClickOnALeafAfterAboutClosedByEscape",
     {{Key("End Right"), {TreeCaret("R E S I S T O R S")}},
      {Click(Button("About")), {Active(kAbout)}},
      {Key("Escape"), {Active(kMain), Windows({kMain}), NoChildWindows(kMain)}},
      {Click(Item(kResistance)), {TreeCaret(kResistance), FocusTree()}},
      {Key("Return"), {Active(kResistanceTitle)}}}},
    {"ClickOnALeafAfterAboutClosedByAClickOnOk",
     {{Key("End Right"), {TreeCaret("R E S I S T O R S")}},
      {Click(Button("About")), {Active(kAbout)}},
      {Click(Button("OK")), {Active(kMain), Windows({kMain}), NoChildWindows(kMain)}},
      {Click(Item(kMaxCurrent)), {TreeCaret(kMaxCurrent), FocusTree()}},
      {Key("Return"), {Active(kMaxCurrentTitle)}}}},
    {"ClickOnALeafAfterAFormClosedByEscape",
     {{Key(kToResistance), {TreeCaret(kResistance)}},
      {Key("Return"), {Active(kResistanceTitle)}},
      {Key("Escape"), {Active(kMain), Windows({kMain}), NoChildWindows(kMain)}},
      {Click(Item(kMaxCurrent)), {TreeCaret(kMaxCurrent), FocusTree()}},
      {Key("Return"), {Active(kMaxCurrentTitle)}}}},
    {"ClickOnALeafAfterAFormClosedByAClickOnClose",
     {{Key(kToResistance), {TreeCaret(kResistance)}},
      {DoubleClick(Item(kResistance)), {Active(kResistanceTitle)}},
      {Click(Button("Close")), {Active(kMain), Windows({kMain}), NoChildWindows(kMain)}},
      {Click(Item(kMaxCurrent)), {TreeCaret(kMaxCurrent), FocusTree()}},
      {Key("Return"), {Active(kMaxCurrentTitle)}}}},
    {"ExpandButtonsAndWheelAfterAForm",
     {{Key(kToResistance), {TreeCaret(kResistance)}},
      {Key("Return"), {Active(kResistanceTitle)}},
      {Key("Escape"), {Active(kMain)}},
      {Click(ExpandButton("R E S I S T O R S")), {Expanded("R E S I S T O R S", false)}},
      {Click(ExpandButton("C O I L S")), {Expanded("C O I L S")}},
      {Click(ExpandButton("C A P A C I T O R S")), {Expanded("C A P A C I T O R S")}},
      {WheelDown(TreeMiddle(), 3), {TreeScrolled()}},
      {Click(Item(kChokes)), {TreeCaret(kChokes), FocusTree()}},
      {Key("Return"), {Active(kChokesTitle)}},
      {Key("Escape"), {Active(kMain), TreeCaret(kChokes)}}}},

    // Calculate leaves an input that did not change as it was: caret and
    // selection.
    {"CalculateKeepsTheCaretOfAnUnchangedInput",
     OpenByKeyboard(kToResistance, kResistance, kResistanceTitle, FocusEdit(kWireLength)) +
         std::vector<Step>{
             {Type("123"), {Caret(kWireLength, 3)}},
             {Key("Left"), {Caret(kWireLength, 2)}},
             {Key("Return"), {ResultsFilled(), FocusEdit(kWireLength), Caret(kWireLength, 2)}},
             {Type("X"), {Text(kWireLength, "12X3")}}} +
         EscapeToTheTreeAndClickInIt()},
    {"CalculateKeepsTheSelectionOfAnUnchangedInput",
     OpenByKeyboard(kToResistance, kResistance, kResistanceTitle, FocusEdit(kWireLength)) +
         std::vector<Step>{{Type("123"), {}},
                           {Key("shift+Left shift+Left"), {Caret(kWireLength, 1, 1, 2)}},
                           {Key("Return"), {ResultsFilled(), Caret(kWireLength, 1, 1, 2)}},
                           {Type("9"), {Text(kWireLength, "19")}}} +
         EscapeToTheTreeAndClickInIt()},
    {"CalculateAfterAClickKeepsTheCaretWhereTheClickPutIt",
     OpenByKeyboard(kToResistance, kResistance, kResistanceTitle, FocusEdit(kWireLength)) +
         std::vector<Step>{{Type("123"), {}},
                           {Key("Tab"), {FocusEdit(kWireDiameter)}},
                           {Click(Edit(kWireLength)), {FocusEdit(kWireLength)}},
                           {Key("End"), {Caret(kWireLength, 3)}},
                           {Key("Return"), {ResultsFilled(), Caret(kWireLength, 3)}},
                           {Type("X"), {Text(kWireLength, "123X")}}} +
         EscapeToTheTreeAndClickInIt()},

    // The tree's caret item survives a click or a drag onto blank space.
    {"ClickOnBlankTreeSpaceKeepsTheCaretForEnter",
     std::vector<Step>{{Key(kToResistance), {TreeCaret(kResistance)}},
                       {Click(TreeBlank()), {TreeCaret(kResistance), FocusTree()}},
                       {Key("Return"), {Active(kResistanceTitle)}}} +
         EscapeToTheTreeAndClickInIt()},
    {"ClickOnBlankTreeSpaceKeepsTheCaretForGoToSelection",
     std::vector<Step>{{Key(kToResistance), {TreeCaret(kResistance)}},
                       {Click(TreeBlank()), {TreeCaret(kResistance)}},
                       {Click(Button("GO TO SELECTION")), {Active(kResistanceTitle)}}} +
         EscapeToTheTreeAndClickInIt()},
    {"DoubleClickOnBlankTreeSpaceOpensTheCaretItem",
     std::vector<Step>{{Key(kToResistance), {TreeCaret(kResistance)}},
                       {DoubleClick(TreeBlank()), {Active(kResistanceTitle)}},
                       {Key("Escape"), {Active(kMain), TreeCaret(kResistance)}}} +
         ClickAnotherTreeItem()},
    {"ClickOnBlankTreeSpaceKeepsTheCaretForArrows",
     {{Key(kToResistance), {TreeCaret(kResistance)}},
      {Click(TreeBlank()), {TreeCaret(kResistance)}},
      {Key("Up"), {TreeCaret("INPUT: Diameter of wire - OUTPUT: Max. Current")}}}},
    {"DragOntoBlankTreeSpaceKeepsTheCaret",
     std::vector<Step>{{Key(kToResistance), {TreeCaret(kResistance)}},
                       {Drag(Item(kResistance), TreeBlank()), {TreeCaret(kResistance)}},
                       {Key("Return"), {Active(kResistanceTitle)}}} +
         EscapeToTheTreeAndClickInIt()},
    {"DragAcrossItemsKeepsTheItemPressedOn",
     std::vector<Step>{
         {Key("End Right"), {TreeCaret("R E S I S T O R S")}},
         {Drag(Item(kResistance), Item("R E S I S T O R S")), {TreeCaret(kResistance)}},
         {Key("Return"), {Active(kResistanceTitle)}}} +
         EscapeToTheTreeAndClickInIt()},

    // The program's window menu from the keyboard, and by right click.
    {"ShiftF10OpensTheWindowMenu",
     std::vector<Step>{{Key("shift+F10"), {Menu(kWindowMenu)}},
                       {Key("Escape"), {NoMenu(), Active(kMain), FocusTree()}},
                       {Key("shift+F10"), {Menu(kWindowMenu)}},
                       {Key("a"), {Active(kAbout)}},
                       {Key("Return"), {Active(kMain), FocusTree()}}} +
         ClickAnotherTreeItem()},
    {"MenuKeyOpensTheWindowMenu",
     std::vector<Step>{{Key("Tab"), {FocusButton("GO TO SELECTION")}},
                       {Key("Menu"), {Menu(kWindowMenu)}},
                       {Click(MenuItem("&About Kalvex...")), {Active(kAbout)}},
                       {Key("Escape"), {Active(kMain), FocusButton("GO TO SELECTION")}}} +
         ClickAnotherTreeItem()},
    {"RightClickOpensTheWindowMenu",
     std::vector<Step>{{RightClick(WindowBlank()), {Menu(kWindowMenu)}},
                       {Click(MenuItem("&About Kalvex...")), {Active(kAbout)}},
                       {Key("Return"), {Active(kMain), FocusTree()}}} +
         ClickAnotherTreeItem()},

    // Tab follows the template: inputs and the two buttons, never a result.
    {"TabVisitsOnlyTheTemplatesTabStopsInputsFirst",
     OpenByKeyboard(kToResistance, kResistance, kResistanceTitle, FocusEdit(kWireLength)) +
         std::vector<Step>{{Type("1"), {}},
                           {Key("Return"), {ResultsFilled()}},
                           {Key("Tab"), {FocusEdit(kWireDiameter)}},
                           {Key("Tab"), {FocusEdit(kSpecificResistance)}},
                           {Key("Tab"), {FocusButton("Calculate")}},
                           {Key("Tab"), {FocusButton("Close")}},
                           {Key("Tab"), {FocusEdit(kWireLength)}},
                           {Key("shift+Tab"), {FocusButton("Close")}}} +
         EscapeToTheTreeAndClickInIt()},
    {"TabVisitsOnlyTheTemplatesTabStopsButtonsFirst",
     OpenByKeyboard(kToCoil, kCoil, kCoilTitle, FocusButton("Calculate")) +
         std::vector<Step>{{Key("Return"), {ResultsFilled(), FocusButton("Calculate")}},
                           {Key("Tab"), {FocusButton("Close")}},
                           {Key("Tab"), {FocusEdit("Diameter of winding (cm) :")}},
                           {Key("Tab"), {FocusEdit("Length of winding (cm) :")}},
                           {Key("Tab"), {FocusEdit("Number of windings :")}},
                           {Key("Tab"), {FocusButton("Calculate")}}} +
         EscapeToTheTreeAndClickInIt()},

    // The form's context menu copies every result; a result copies itself.
    {"FormMenuByRightClickCopiesEveryResult",
     OpenByKeyboard(kToResistance, kResistance, kResistanceTitle, FocusEdit(kWireLength)) +
         std::vector<Step>{{Type("10"), {}},
                           {Key("Tab"), {}},
                           {Type("1"), {}},
                           {Key("Tab"), {}},
                           {Type("0.0155"), {}},
                           {Key("Return"), {ResultsFilled()}},
                           {RightClick(WindowBlank()), {Menu(std::vector<std::string>{"Copy &results", kStandardValues} + kResistanceSubmenus)}},
                           {Click(MenuItem("Copy &results")),
                            {NoMenu(), Clipboard("Resistance (Ohms)\t0.155\n"),
                             FocusEdit(kSpecificResistance)}}} +
         EscapeToTheTreeAndClickInIt()},
    {"FormMenuByShiftF10AndMenuKey",
     OpenByKeyboard(kToParallelLine, kParallelLine, kParallelLineTitle, FocusEdit(kLineLength)) +
         std::vector<Step>{
             {Key("shift+F10"), {Menu(kInputMenu + kParallelLineSubmenus), MenuPainted()}},
             {Key("Escape"), {NoMenu(), FocusEdit(kLineLength), Active(kParallelLineTitle)}},
             {Key("Menu"), {Menu(kInputMenu + kParallelLineSubmenus), MenuPainted()}},
             {Key("Escape"), {NoMenu(), FocusEdit(kLineLength)}}} +
         EscapeToTheTreeAndClickInIt()},
    {"ResultMenuCopiesTheResultAndSelectsAll",
     OpenByKeyboard(kToResistance, kResistance, kResistanceTitle, FocusEdit(kWireLength)) +
         std::vector<Step>{
             {Type("2"), {}},
             {Key("Return"), {ResultsFilled()}},
             {RightClick(Result(kWireResistance)),
              {Menu(kResultMenu + kStandardValues), FocusResult(kWireResistance)}},
             {Key("a"), {NoMenu(), Selected(kWireResistance, "-1.#IND")}},
             {Key("ctrl+c"), {Clipboard("-1.#IND")}},
             {Click(Edit(kWireLength)), {FocusEdit(kWireLength), Selected(kWireResistance, "")}},
             {RightClick(Result(kWireResistance)), {Menu(kResultMenu + kStandardValues)}},
             {Key("a"), {Selected(kWireResistance, "-1.#IND")}},
             {Key("Escape"), {Active(kMain), Windows({kMain})}}} +
         ClickAnotherTreeItem()},

    // Beside the forms: how an input was read, and the standard values.
    {"APartlyReadInputIsMarkedAndUseReplacesItsText",
     OpenByKeyboard(kToCoil, kCoil, kCoilTitle, FocusButton("Calculate")) +
         std::vector<Step>{
             {Key("Tab Tab Tab Tab"), {FocusEdit(kWindings)}},
             {Type("2"), {Text(kWindings, "2"), Note(kWindings, "")}},
             {Type(",5"),
              {Text(kWindings, "2,5"),
               Note(kWindings, "Read as 2. The text from \",5\" on is ignored.")}},
             {RightClick(Edit(kWindings)),
              {Menu(std::vector<std::string>{"U&se 2.5"} + kInputMenu + kCoilSubmenus), MenuPainted()}},
             {Key("Escape"), {NoMenu(), Text(kWindings, "2,5"), FocusEdit(kWindings)}},
             {Key("shift+F10"), {Menu(std::vector<std::string>{"U&se 2.5"} + kInputMenu + kCoilSubmenus)}},
             {Click(MenuItem("U&se 2.5")), {NoMenu(), Text(kWindings, "2.5"), Note(kWindings, "")}},
             {Key("ctrl+a"), {}},
             {Type("abc"), {Text(kWindings, "abc"), Note(kWindings, "Read as 0.")}}} +
         EscapeToTheTreeAndClickInIt()},
    {"StandardValuesOpenFromAResultByTheMenuKey",
     OpenByKeyboard(kToBandfilter, kBandfilter, kBandfilterTitle, FocusButton("Calculate")) +
         std::vector<Step>{
             {Key("Tab Tab"), {FocusEdit("Centerfrequency (Hz) :")}},
             {Type("10"), {}},
             {Key("Tab"), {}},
             {Type("9"), {}},
             {Key("Tab"), {}},
             {Type("50"), {}},
             {Key("Return"), {ResultsFilled(), Note(kBandCapacitance, "1.508 mF")}},
             {Click(Result(kBandCapacitance)), {FocusResult(kBandCapacitance)}},
             {Key("Menu"),
              {Menu({"&Copy\tCtrl+C", "C&opy as 1.508 mF", "Select &All\tCtrl+A", kStandardValues,
                     kResponse, kBuild})}},
             {Key("o"), {NoMenu(), Clipboard("1.508 mF")}},
             {Key("Menu"),
              {Menu({"&Copy\tCtrl+C", "C&opy as 1.508 mF", "Select &All\tCtrl+A", kStandardValues,
                     kResponse, kBuild})}},
             {Key("v"),
              {NoMenu(), Active(kStandardValuesTitle),
               Windows({kMain, kBandfilterTitle, kStandardValuesTitle})}},
             {Key("Down ctrl+c"), {Clipboard("E12: 1.5 mF (-0.52 %), 1.8 mF (+19.38 %)")}},
             {Key("Escape"), {Active(kBandfilterTitle), Windows({kMain, kBandfilterTitle})}},
             {Click(Edit("Centerfrequency (Hz) :")), {FocusEdit("Centerfrequency (Hz) :")}}} +
         EscapeToTheTreeAndClickInIt()},

    // A result's menu from the keyboard: the form's menu holds it as a
    // submenu named by the result's label.
    {"AResultsMenuByKeyboardFromTheFormsMenu",
     OpenByKeyboard(kToBandfilter, kBandfilter, kBandfilterTitle, FocusButton("Calculate")) +
         std::vector<Step>{
             {Key("Tab Tab"), {FocusEdit("Centerfrequency (Hz) :")}},
             {Type("10"), {}},
             {Key("Tab"), {}},
             {Type("9"), {}},
             {Key("Tab"), {}},
             {Type("50"), {}},
             {Key("Return"), {ResultsFilled(), FocusEdit(kBandZ)}},
             {Key("Menu"), {Menu(kInputMenu + kResponse + kBuild + kBandfilterInputSubmenus)}},
             {Key("1"),
              {Submenu("Capacitance &1 (F)",
                       {"&Copy\tCtrl+C", "C&opy as 1.508 mF", kStandardValues, kResponse, kBuild})}},
             // Nothing is selected in the result: Copy copies all of it.
             {Key("c"), {NoMenu(), Clipboard("1.50778366574836e-003"), FocusEdit(kBandZ)}},
             {Key("Menu"), {Menu(kInputMenu + kResponse + kBuild + kBandfilterInputSubmenus)}},
             {Key("2"), {Submenu("Inductance &2 (H)",
                                 {"&Copy\tCtrl+C", "C&opy as 3.769 H", kStandardValues, kResponse,
                                  kBuild})}},
             {Key("o"), {NoMenu(), Clipboard("3.769 H")}},
             {Key("Menu 1 v"),
              {Active(kStandardValuesTitle),
               Windows({kMain, kBandfilterTitle, kStandardValuesTitle})}},
             {Key("Down ctrl+c"), {Clipboard("E12: 1.5 mF (-0.52 %), 1.8 mF (+19.38 %)")}},
             {Key("Escape"), {Active(kBandfilterTitle), Windows({kMain, kBandfilterTitle})}},
             {Click(Edit("Centerfrequency (Hz) :")), {FocusEdit("Centerfrequency (Hz) :")}}} +
         EscapeToTheTreeAndClickInIt()},

    // A filter's response window opens from the form's menu over the form,
    // takes the focus, and gives it back when Escape or Alt+F4 closes it.
    {"ResponseByMenuKeyClosedByEscape",
     OpenByKeyboard(kToBandfilter, kBandfilter, kBandfilterTitle, FocusButton("Calculate")) +
         CalculateBandfilter() +
         std::vector<Step>{
             {Key("Menu"), {Menu(kInputMenu + kResponse + kBuild + kBandfilterInputSubmenus)}},
             {Key("n"),
              {NoMenu(), Active(kResponseTitle), Windows({kMain, kBandfilterTitle, kResponseTitle}),
               Focus("other", "Response chart")}},
             {Key("Right"), {Focus("other", "Response chart")}},
             {Key("Escape"),
              {Active(kBandfilterTitle), Windows({kMain, kBandfilterTitle}), FocusEdit(kBandZ)}},
             {Click(Edit("Centerfrequency (Hz) :")), {FocusEdit("Centerfrequency (Hz) :")}}} +
         EscapeToTheTreeAndClickInIt()},
    {"ResponseByRightClickClosedByAltF4",
     OpenByKeyboard(kToBandfilter, kBandfilter, kBandfilterTitle, FocusButton("Calculate")) +
         CalculateBandfilter() +
         std::vector<Step>{
             {RightClick(WindowBlank()),
              {Menu(std::vector<std::string>{"Copy &results", kStandardValues, kResponse, kBuild} +
                    kBandfilterSubmenus)}},
             {Click(MenuItem(kResponse)),
              {NoMenu(), Active(kResponseTitle), Focus("other", "Response chart")}},
             {WindowManagerKey("alt+F4"),
              {Active(kBandfilterTitle), Windows({kMain, kBandfilterTitle}), FocusEdit(kBandZ)}},
             {Key("Escape"), {Active(kMain), Windows({kMain})}}} +
         ClickAnotherTreeItem()},

    // The response window's tolerances: the capacitors' typed after Alt+T
    // and Tab, the Monte Carlo count after a click in its field; each is
    // taken on Enter or Tab, and the window says what its band spans.
    {"ResponseToleranceByKeysAndMonteCarloByMouse",
     OpenByKeyboard(kToBandfilter, kBandfilter, kBandfilterTitle, FocusButton("Calculate")) +
         CalculateBandfilter() +
         std::vector<Step>{
             {Key("Menu"), {Menu(kInputMenu + kResponse + kBuild + kBandfilterInputSubmenus)}},
             {Key("n"), {NoMenu(), Active(kResponseTitle), Focus("other", "Response chart")}},
             {Key("alt+t"), {FocusEdit("Tolerance of the resistors (%)")}},
             {Key("Tab Tab"), {FocusEdit("Tolerance of the capacitors (%)")}},
             {Type("5"), {}},
             {Key("Return"),
              {Text("Tolerance of the capacitors (%)", "5"),
               Text("Options", "The band spans the lowest to the highest level of the 4 corners "
                               "of the tolerances; the marks' labels give their spread. The "
                               "corners alone do not bound a resonant circuit.")}},
             {Click(Edit("Monte Carlo circuits")), {FocusEdit("Monte Carlo circuits")}},
             {Type("20"), {}},
             {Key("Tab"),
              {FocusEdit("Q of the inductors"),
               Text("Options", "The band spans the lowest to the highest level of the 4 corners "
                               "of the tolerances and of 20 circuits drawn within them (seed 1); "
                               "the marks' labels give their spread. The corners alone do not "
                               "bound a resonant circuit.")}},
             {Shot("response-tolerance"), {}},
             {Key("Escape"),
              {Active(kBandfilterTitle), Windows({kMain, kBandfilterTitle}), FocusEdit(kBandZ)}}}},

    // The circuit built with standard parts opens from the form's menu
    // beside the form, copies its table by its button's mnemonic, and gives
    // the focus back when Escape closes it.
    {"BuildByMenuKeyCopiedAndClosedByEscape",
     OpenByKeyboard(kToBandfilter, kBandfilter, kBandfilterTitle, FocusButton("Calculate")) +
         CalculateBandfilter() +
         std::vector<Step>{
             {Key("Menu"), {Menu(kInputMenu + kResponse + kBuild + kBandfilterInputSubmenus)}},
             {Key("b"),
              {NoMenu(), Active(kBuildTitle), Windows({kMain, kBandfilterTitle, kBuildTitle})}},
             {Key("alt+o"),
              {Clipboard("kind,name,ideal,built,deviation_percent\n"
                         "part,L1,3.58098620615236e-003,3.9e-003,+8.91\n"
                         "part,L2,1.76838824995178e-002,2.2e-002,+24.41\n"
                         "part,C1,7.07355299980713e-006,6.8e-006,-3.87\n"
                         "part,C2,1.43239448246094e-006,1.2e-006,-16.22\n"
                         "target,fc,1000.,979.530962095612,-2.05\n"
                         "target,fl,800.,791.036728874216,-1.12\n")}},
             {Key("Escape"),
              {Active(kBandfilterTitle), Windows({kMain, kBandfilterTitle}), FocusEdit(kBandZ)}}}},

    // The three ways to end the program.
    {"EscapeEndsTheProgram", {{Key("Escape"), {Ended()}}}},
    {"ExitProgramEndsTheProgram", {{Click(Button("EXIT PROGRAM")), {Ended()}}}},
    {"CloseBoxEndsTheProgram", {{Click(CloseBox(kMain)), {Ended()}}}},
    {"AltF4EndsTheProgram", {{Key("alt+F4"), {Ended()}}}},
};
// clang-format on

// ---------------------------------------------------------------------------

// Saves what a person would have seen next to the test log, and says where.
std::string SaveEvidence(const XSession& session, const std::string& name, Program& program) {
    const std::string folder = KALVEX_E2E_EVIDENCE;
    std::filesystem::create_directories(folder);
    const std::string base = folder + "/" + name;
    const bool shot = session.SaveScreenshot(base + ".png");
    std::ofstream(base + ".state.txt") << ReadFile(program.StatePath());
    std::ofstream(base + ".log") << ReadFile(program.LogPath());
    return (shot ? base + ".png, " : std::string()) + base + ".state.txt and " + base + ".log";
}

// Starts the program on the session's screen and walks the steps, from the
// main window up with the focus in its tree.
void Walk(XSession& session, const std::string& name, const std::vector<Step>& script,
          const std::map<std::string, std::string>& environment = {}) {
    Program program(session, environment);
    Driver driver(session, program);
    // The program is up once its main window has the focus.
    std::vector<Step> steps{{Look(), {Active(kMain), FocusTree()}}};
    steps.insert(steps.end(), script.begin(), script.end());

    int keys = 0;
    int clicks = 0;
    for (std::size_t index = 0; index < steps.size(); ++index) {
        const Step& step = steps[index];
        const std::string where =
            "step " + std::to_string(index) + " (" + step.action.describe + ")";
        ASSERT_TRUE(step.action.run(driver))
            << where << ": the action could not be done; evidence in "
            << SaveEvidence(session, name, program);
        const bool ends = std::any_of(step.expect.begin(), step.expect.end(),
                                      [](const Expect& e) { return e.endsProgram; });
        keys += step.action.keys;
        clicks += step.action.clicks;
        if (!ends) {
            // First the program takes the input in; only then is its state an answer.
            const bool received = WaitUntil([&] {
                const State state = driver.Now();
                const std::vector<const StateLine*> input = state.All("input");
                return !input.empty() && input.front()->Number("keys") >= keys &&
                       input.front()->Number("clicks") >= clicks;
            });
            ASSERT_TRUE(received) << where << ": the program did not receive " << keys
                                  << " key strokes and " << clicks << " clicks; evidence in "
                                  << SaveEvidence(session, name, program);
        }
        std::string differences;
        const bool holds = WaitUntil([&] {
            const State state = driver.Now();
            Observation seen{state, session, program};
            differences.clear();
            for (const Expect& expect : step.expect) {
                const std::string differs = expect.differs(seen);
                if (!differs.empty()) differences += "\n  expected " + expect.what + ": " + differs;
            }
            return differences.empty();
        });
        ASSERT_TRUE(holds) << where << ":" << differences << "\nevidence in "
                           << SaveEvidence(session, name, program);
    }
    if (std::getenv("KALVEX_E2E_SHOTS") != nullptr) SaveEvidence(session, name, program);
}

// The rows share one desktop; a desktop that does not start at the second
// try fails every row (thrown from the suite's set-up, gtest would only skip
// them).
std::unique_ptr<XSession> StartSession(const std::string& screen, std::string& error) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            return std::make_unique<XSession>(screen);
        } catch (const std::exception& failure) {
            error = failure.what();
        }
    }
    return nullptr;
}

class Desktop : public testing::TestWithParam<Row> {
protected:
    static void SetUpTestSuite() { s_session = StartSession("1280x1024", s_startError); }
    static void TearDownTestSuite() { s_session.reset(); }

    // One desktop is shared by all rows, because starting it takes far longer than starting the
    // program. Each row gets a program of its own on it.
    static std::unique_ptr<XSession> s_session;
    static std::string s_startError;
};

// Static members of a class need this definition outside it.
std::unique_ptr<XSession> Desktop::s_session;
std::string Desktop::s_startError;

TEST_P(Desktop, Row) {
    ASSERT_NE(s_session, nullptr) << s_startError;
    Walk(*s_session, GetParam().name, GetParam().steps);
}

// ---------------------------------------------------------------------------
// Desktops of other sizes, and one that goes away.

// A frame larger than the work area sits at its top left corner: the title
// bar and as much of the window as fits are on the screen. A scaled window
// is placed in pixels of its own, `slack` screen pixels wide: its frame may
// lie less than one of them inside the corner, never outside it.
Expect FrameAtTheTopLeft(const std::string& title, int slack) {
    return {Quoted(title) + " at the work area's top left",
            [title, slack](Observation& seen) -> std::string {
                const std::optional<XSession::Rect> frame = seen.x.FrameOf(title);
                const XSession::Rect area = seen.x.WorkArea();
                if (!frame) return "no frame known yet";
                if (frame->width <= area.width || frame->height <= area.height)
                    return "the frame fits the screen in one direction";
                if (frame->x >= area.x && frame->x < area.x + slack && frame->y >= area.y &&
                    frame->y < area.y + slack) {
                    return {};
                }
                std::ostringstream out;
                out << "frame " << frame->width << "x" << frame->height << " at " << frame->x << ","
                    << frame->y << ", the work area at " << area.x << "," << area.y;
                return out.str();
            }};
}

bool Overlap(const XSession::Rect& a, const XSession::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// The standard-values window of `form`: beside the form on the side with
// more room; where neither side holds it, below or above; else over the
// form but never over its INPUT group; whole on the screen.
Expect StandardValuesPlaced(const std::string& form) {
    return {"the standard values placed by the rule", [form](Observation& seen) -> std::string {
                const std::optional<XSession::Rect> frame = seen.x.FrameOf(kStandardValuesTitle);
                const std::optional<XSession::Rect> formFrame = seen.x.FrameOf(form);
                const StateLine* input = nullptr;
                for (const StateLine* group : seen.state.All("group")) {
                    if ((*group)["window"] == form && (*group)["name"] == "INPUT") input = group;
                }
                if (!frame || !formFrame || input == nullptr) return "no frames or group known yet";
                const XSession::Rect area = seen.x.WorkArea();
                const XSession::Rect inputRect{input->Number("x"), input->Number("y"),
                                               input->Number("w"), input->Number("h")};
                std::ostringstream out;
                out << "frame " << frame->width << "x" << frame->height << " at " << frame->x << ","
                    << frame->y << ", the form's " << formFrame->width << "x" << formFrame->height
                    << " at " << formFrame->x << "," << formFrame->y << ", INPUT "
                    << inputRect.width << "x" << inputRect.height << " at " << inputRect.x << ","
                    << inputRect.y << ": ";
                if (frame->x < area.x || frame->y < area.y ||
                    frame->x + frame->width > area.x + area.width ||
                    frame->y + frame->height > area.y + area.height) {
                    return out.str() + "not whole on the screen";
                }
                if (Overlap(*frame, inputRect)) return out.str() + "it covers the INPUT group";
                const int right = area.x + area.width - (formFrame->x + formFrame->width);
                const int left = formFrame->x - area.x;
                const int below = area.y + area.height - (formFrame->y + formFrame->height);
                const int above = formFrame->y - area.y;
                const bool besideFits = std::max(left, right) >= frame->width;
                const bool belowFits = std::max(above, below) >= frame->height;
                if (besideFits) {
                    const bool onTheRight = frame->x >= formFrame->x + formFrame->width;
                    const bool onTheLeft = frame->x + frame->width <= formFrame->x;
                    if ((right >= left && onTheRight) || (right < left && onTheLeft)) return {};
                    return out.str() + "not beside the form on the side with more room";
                }
                if (belowFits) {
                    const bool under = frame->y >= formFrame->y + formFrame->height;
                    const bool over = frame->y + frame->height <= formFrame->y;
                    if ((below >= above && under) || (below < above && over)) return {};
                    return out.str() + "not below or above the form";
                }
                return Overlap(*frame, *formFrame) ? std::string()
                                                   : out.str() + "neither beside, below nor over";
            }};
}

// From the main window to form 179 calculated, then its standard values
// from the form's menu.
std::vector<Step> StandardValuesOfTheBandfilter(const std::string& shot) {
    return OpenByKeyboard(kToBandfilter, kBandfilter, kBandfilterTitle, FocusButton("Calculate")) +
           CalculateBandfilter() +
           std::vector<Step>{
               {Key("Menu"), {Menu(kInputMenu + kResponse + kBuild + kBandfilterInputSubmenus)}},
               {Key("v"),
                {NoMenu(), Active(kStandardValuesTitle), StandardValuesPlaced(kBandfilterTitle)}},
               {Shot(shot), {}},
               {Key("Escape"), {Active(kBandfilterTitle), Windows({kMain, kBandfilterTitle})}},
               {Click(Edit("Centerfrequency (Hz) :")), {FocusEdit("Centerfrequency (Hz) :")}}} +
           EscapeToTheTreeAndClickInIt();
}

TEST(DesktopOf1024x768, TheStandardValuesCoverNoInput) {
    std::string error;
    const std::unique_ptr<XSession> session = StartSession("1024x768", error);
    ASSERT_NE(session, nullptr) << error;
    Walk(*session, "StandardValuesAt1024x768",
         StandardValuesOfTheBandfilter("StandardValuesAt1024x768Open"));
}

TEST(DesktopOf1600x1000, TheStandardValuesAtScale2CoverNoInput) {
    std::string error;
    const std::unique_ptr<XSession> session = StartSession("1600x1000", error);
    ASSERT_NE(session, nullptr) << error;
    Walk(*session, "StandardValuesAtScale2",
         StandardValuesOfTheBandfilter("StandardValuesAtScale2Open"), {{"QT_SCALE_FACTOR", "2"}});
}

// At a font DPI of 288 (a scale of 3) the main window is larger than a
// 320x240 screen: its title bar stays on the screen, and so does About's.
TEST(DesktopOf320x240, AWindowLargerThanTheScreenKeepsItsTitleBarOnIt) {
    std::string error;
    const std::unique_ptr<XSession> session = StartSession("320x240", error);
    ASSERT_NE(session, nullptr) << error;
    Walk(*session, "LargerThanTheScreen",
         std::vector<Step>{
             {Look(), {FrameAtTheTopLeft(kMain, 3)}},
             {Key("Tab Tab"), {FocusButton("About")}},
             {Key("Return"), {Active(kAbout), FrameAtTheTopLeft(kAbout, 3)}},
             {Key("Return"), {Active(kMain), Windows({kMain}), FocusButton("About")}}} +
             ClickAnotherTreeItem(),
         {{"QT_FONT_DPI", "288"}});
}

// The X server going away under the running program: one line, status 2.
TEST(DesktopThatGoesAway, TheProgramSaysSoInOneLineAndEndsWithStatus2) {
    std::string error;
    std::unique_ptr<XSession> session = StartSession("1280x1024", error);
    ASSERT_NE(session, nullptr) << error;
    Program program(*session);
    const bool up = WaitUntil([&] {
        const State state = program.Read();
        const StateLine* active = state.Find("window", "active", "1");
        return active != nullptr && (*active)["title"] == kMain;
    });
    ASSERT_TRUE(up) << ReadFile(program.LogPath());
    const std::string display = session->Display();
    session->KillServer();
    ASSERT_TRUE(WaitUntil([&] { return program.HasEnded(); })) << "it still runs";
    EXPECT_EQ(program.ExitStatus(), 2);
    EXPECT_EQ(ReadFile(program.LogPath()),
              "kalvex: lost the connection to the display (DISPLAY is '" + display + "')\n");
}

// Turns each row of the table into a test of its own, so one can be run alone and a failure does
// not stop the others.
INSTANTIATE_TEST_SUITE_P(Kalvex, Desktop, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& row) {
                             // Replaces the running number googletest would use, so a test is
                             // called Kalvex/Desktop.Row/ followed by the name of its row.
                             return std::string(row.param.name);
                         });

}  // namespace
