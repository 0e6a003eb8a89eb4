#pragma once
// A small deal table with its recycle companion for the deal drawing tests. Every record
// is the same one-card deal; what tells them apart is their table line and what the
// companion says about them. kWinWithoutRecycle wins the deal with no recycle; a "lap"
// (the whole stock drawn and the waste turned back over) in front of it adds one recycle
// and leaves the table as it was, so a line with n laps wins with n recycles.

#include <map>
#include <string>
#include <vector>

namespace dealpooltest {

/// The deal, as a deck line.
inline const std::string kDeck =
    "8:8:0:1*37:11:2:0*51:12:3:1*39:13:2:0*20:7:1:0*36:10:2:1*26:13:1:0*23:10:1:0*4:4:0:0*18:"
    "5:1:1*46:7:3:0*15:2:1:0*16:3:1:0*17:4:1:0*38:12:2:1*19:6:1:0*7:7:0:0*21:8:1:0*48:9:3:0*1"
    "2:12:0:0*49:10:3:1*34:8:2:0*5:5:0:0*42:3:3:0*47:8:3:0*25:12:1:0*6:6:0:0*28:2:2:1*14:1:1:"
    "0*41:2:3:0*31:5:2:0*11:11:0:0*3:3:0:0*10:10:0:0*27:1:2:0*50:11:3:0*40:1:3:0*2:2:0:0*30:4"
    ":2:0*9:9:0:0*24:11:1:0*22:9:1:0*44:5:3:0*13:13:0:0*1:1:0:0*35:9:2:0*33:7:2:0*45:6:3:0*32"
    ":6:2:0*43:4:3:0*52:13:3:0*29:3:2:0";

/// A one-card win of kDeck with no recycle.
inline const std::string kWinWithoutRecycle =
    "3:-1:-1*1:14:-101*3:-1:-1*3:-1:-1*3:-1:-1*3:-1:-1*3:-1:-1*3:-1:-1*1:27:-103*2:6:-1*1:28:"
    "27*3:-1:-1*3:-1:-1*1:40:-104*3:-1:-1*3:-1:-1*1:30:18*3:-1:-1*1:9:36*3:-1:-1*1:24:38*2:20"
    ":-1*1:36:24*3:-1:-1*1:22:49*3:-1:-1*1:44:6*3:-1:-1*3:-1:-1*1:1:-102*3:-1:-1*3:-1:-1*1:33"
    ":8*2:25:-1*1:6:33*3:-1:-1*1:45:20*2:4:-1*1:18:45*2:23:-1*1:4:44*1:35:23*1:8:35*1:13:-105"
    "*1:2:1*2:17:-1*1:38:13*1:50:25*2:26:-1*1:23:50*2:37:-1*1:51:26*1:10:37*1:3:2*1:4:3*2:16:"
    "-1*1:17:44*2:15:-1*1:16:30*2:46:-1*1:15:14*1:16:15*1:17:16*1:11:51*3:-1:-1*3:-1:-1*3:-1:"
    "-1*3:-1:-1*1:29:28*1:30:29*1:18:17*2:12:-1*1:49:11*1:37:12*1:52:-106*2:47:-1*1:25:52*2:4"
    "2:-1*1:47:9*2:39:-1*1:20:47*2:48:-1*1:12:39*2:21:-1*1:48:10*2:7:-1*1:21:48*1:33:21*1:6:4"
    "6*1:33:8*1:4:44*2:5:-1*1:42:4*2:34:-1*1:5:45*2:19:-1*1:7:34*1:19:18*1:43:5*1:32:7*1:31:3"
    "0*1:41:40*1:42:41*1:43:42*1:4:3*1:5:4*1:44:43*1:45:44*1:6:5*1:46:45*1:32:31*1:20:19*1:33"
    ":32*1:21:20*1:7:6*1:47:46*1:8:7*1:48:47*1:34:33*1:9:8*1:35:34*1:10:9*1:22:21*1:36:35*1:2"
    "3:22*1:37:36*1:49:48*1:24:23*1:50:49*1:25:24*1:11:10*1:38:37*1:12:11*1:39:38*1:51:50*1:1"
    "3:12*1:52:51*1:26:25";

/// kWinWithoutRecycle after `laps` laps of the stock: a win with `laps` recycles.
inline std::string WinWithLaps(int laps) {
    std::string line;
    for (int lap = 0; lap < laps; ++lap) {
        for (int draw = 0; draw < 24; ++draw)
            line += "3:-1:-1*";
        line += "6:-1:-1*";
    }
    return line + kWinWithoutRecycle;
}

/// The win with its last action left out: it does not end in a win.
inline std::string UnfinishedWin() {
    return kWinWithoutRecycle.substr(0, kWinWithoutRecycle.rfind('*'));
}

/// A table whose records all deal kDeck, record i with lines[i] as its table line.
inline std::string TableOf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += kDeck + "\r\n" + line + "\r\n";
    return text;
}

/// The table lines of the fixture, by record.
inline std::vector<std::string> FixtureLines() {
    return {
        WinWithLaps(1), // 0: winnable with none; the companion gives the line
        WinWithLaps(2), // 1: fewest 1; its own line already stays within two
        WinWithLaps(3), // 2: fewest 2; the companion gives a line with two
        WinWithLaps(1), // 3: nothing found within two recycles
        WinWithLaps(2), // 4: its companion line does not win
        WinWithLaps(3), // 5: "own line fits" although it makes three recycles
        WinWithLaps(2), // 6: a damaged companion line
        WinWithLaps(2), // 7: not in the companion at all
    };
}

/// Companion text made of the lines given, each ended by LF.
inline std::string CompanionOf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

/// The companion of the fixture table.
inline std::string FixtureCompanion() {
    return CompanionOf({
        "# deal recycles 1",
        "0 0 1 " + kWinWithoutRecycle,
        "1 1 0 -",
        "2 2 0 " + WinWithLaps(2),
        "# a comment line",
        "",
        "3 - 0 -",
        "4 0 1 " + UnfinishedWin(),
        "5 2 0 -",
        "6 zero 1 -", // line 10
        "42 0 1 -",
    });
}

/// For each limit (-1: none), the line each drawable record of the fixture comes with.
inline std::map<int, std::string> FixtureDraws(int recycleLimit) {
    const std::vector<std::string> table = FixtureLines();
    if (recycleLimit == 0)
        return {{0, kWinWithoutRecycle}};
    if (recycleLimit == 2)
        return {{0, kWinWithoutRecycle}, {1, table[1]}, {2, WinWithLaps(2)}};
    std::map<int, std::string> all;
    for (std::size_t i = 0; i < table.size(); ++i)
        all[static_cast<int>(i)] = table[i];
    return all;
}

} // namespace dealpooltest
