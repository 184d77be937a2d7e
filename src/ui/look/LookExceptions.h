#pragma once
#include <algorithm>
#include <fstream>
#include <istream>
#include <set>
#include <string>
#include <vector>

#include "ui/look/LookCheck.h"

namespace game::look {

// An accepted finding, one a line of the exception file:
//   window | kind | object path | reason
// The window is a window's (or a scene's) name as the report prints it; the kind one of the report's
// kinds; the path the one the report prints, from the window's object down. In each of the three '*'
// stands for any run of characters ("*", "Frame/List/*/Icon"). The reason says in a line why a player
// sees nothing wrong there. A line without its four parts or with an empty reason is an error; '#' starts
// a comment line.
struct Exception {
    std::string window, kind, path, reason;
    int line = 0;
    mutable bool used = false;

    bool matches(const Finding& f) const {
        return glob(window, f.window) && glob(kind, f.kind) && glob(path, f.path);
    }

    // '*' matches any run of characters, everything else itself.
    static bool glob(const std::string& pattern, const std::string& text) {
        std::size_t p = 0, t = 0, star = std::string::npos, mark = 0;
        while (t < text.size()) {
            if (p < pattern.size() && pattern[p] == '*') {
                star = p++;
                mark = t;
            } else if (p < pattern.size() && pattern[p] == text[t]) {
                ++p;
                ++t;
            } else if (star != std::string::npos) {
                p = star + 1;
                t = ++mark;
            } else {
                return false;
            }
        }
        while (p < pattern.size() && pattern[p] == '*') ++p;
        return p == pattern.size();
    }
};

inline std::string trimmed(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

// The accepted findings of a file; each malformed line adds an error naming its line.
inline std::vector<Exception> readExceptions(std::istream& in, std::vector<std::string>& errors) {
    std::vector<Exception> out;
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        const std::string t = trimmed(line);
        if (t.empty() || t[0] == '#') continue;
        std::vector<std::string> parts;
        std::size_t from = 0;
        for (int i = 0; i < 3; ++i) {
            const auto bar = t.find('|', from);
            if (bar == std::string::npos) break;
            parts.push_back(trimmed(t.substr(from, bar - from)));
            from = bar + 1;
        }
        parts.push_back(trimmed(t.substr(from)));
        Exception e;
        e.line = n;
        if (parts.size() == 4) {
            e.window = parts[0];
            e.kind = parts[1];
            e.path = parts[2];
            e.reason = parts[3];
        }
        if (e.window.empty() || e.kind.empty() || e.path.empty() || e.reason.empty()) {
            errors.push_back("line " + std::to_string(n) +
                             ": needs a window, a kind, a path and a reason: " + t);
            continue;
        }
        out.push_back(std::move(e));
    }
    return out;
}

// The accepted findings of the file at `path`; each error (a file that cannot be read, a malformed line)
// names the file.
inline std::vector<Exception> readExceptionFile(const std::string& path, std::vector<std::string>& errors) {
    std::ifstream in(path);
    if (!in) {
        errors.push_back("the look exceptions cannot be read from " + path);
        return {};
    }
    std::vector<std::string> lineErrors;
    auto list = readExceptions(in, lineErrors);
    for (const auto& e : lineErrors) errors.push_back(path + " " + e);
    return list;
}

// The lines of `list` for the sweep's scenes (no picture part) whose window part is a pattern and that
// matched no finding, once every scene of `scenes` it matches has run (`ran`); a pattern that matches no
// scene at all is judged once every scene has run. A line for the play runs' pictures names them ("@").
inline std::vector<const Exception*> patternsMatchingNothing(const std::vector<Exception>& list,
                                                             const std::vector<std::string>& scenes,
                                                             const std::set<std::string>& ran) {
    const bool everyScene =
        std::all_of(scenes.begin(), scenes.end(), [&](const std::string& s) { return ran.contains(s); });
    std::vector<const Exception*> out;
    for (const auto& e : list) {
        if (e.used || e.window.find('@') != std::string::npos || e.window.find('*') == std::string::npos)
            continue;
        bool any = false, all = true;
        for (const auto& s : scenes)
            if (Exception::glob(e.window, s)) any = true, all = all && ran.contains(s);
        if (any ? all : everyScene) out.push_back(&e);
    }
    return out;
}

inline const Exception* acceptedBy(const std::vector<Exception>& list, const Finding& f) {
    for (const auto& e : list)
        if (e.matches(f)) {
            e.used = true;
            return &e;
        }
    return nullptr;
}

}  // namespace game::look
