// The main window as the chart's logic reaches it, for tests: it keeps the menu marks and toolbar buttons it
// is given, as the real one does, and records the menus popped, the status text, what goes into the Gann
// windows' boxes and the diaries opened.
#pragma once

#include "chart/chart_commands.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <map>
#include <utility>
#include <vector>

namespace test_fakes {

// The Gann chart window's two boxes.
struct RecordingGanpicBoxes : chart::GannChartBoxes {
    QString Text2, Text5;
    int writes = 0;
    void setText2(const QString& text) override {
        Text2 = text;
        ++writes;
    }
    void setText5(const QString& text) override {
        Text5 = text;
        ++writes;
    }
};

// The spiral projection's start-date boxes by item.
struct RecordingHelixBoxes : chart::HelixBoxes {
    std::map<int, QString> Text1;
    void setText1(int index, const QString& text) override { Text1[index] = text; }
};

class RecordingMainWindow : public chart::ChartMainWindow {
public:
    std::map<std::pair<chart::MenuArray, int>, bool> marks; // by menu array and item
    std::map<int, bool> buttons;                            // down state by toolbar position
    QList<QPair<int, bool>> buttonCalls;                    // setButtonDown calls in order
    QStringList popups;                                     // PopupMenu calls in order
    QString status;                                         // panel 1 of the status bar
    RecordingGanpicBoxes ganpicBoxes;
    RecordingHelixBoxes helixBoxes;
    bool haveGannWindows = true; // false: ganpic() and FrmHelix() give nullptr, as without those windows
    std::vector<std::pair<QString, QString>> diaries; // openDiary calls: caption and file

    bool isChecked(chart::MenuArray menu, int item) const override {
        const auto it = marks.find({menu, item});
        return it != marks.end() && it->second;
    }
    void setChecked(chart::MenuArray menu, int item, bool on) override { marks[{menu, item}] = on; }
    void checkOnly(chart::MenuArray menu, int item) override {
        for (auto& [key, on] : marks)
            if (key.first == menu)
                on = false;
        // Items past the menu's end are the menu's to refuse; every number is kept here.
        marks[{menu, item}] = true;
    }
    bool isButtonDown(int position) const override {
        const auto it = buttons.find(position);
        return it != buttons.end() && it->second;
    }
    void setButtonDown(int position, bool down) override {
        buttons[position] = down;
        buttonCalls.append({position, down});
    }
    void setStatusText(const QString& text) override { status = text; }
    void PopupMenu(const QString& menuName) override { popups << menuName; }
    chart::GannChartBoxes* ganpic() override { return haveGannWindows ? &ganpicBoxes : nullptr; }
    chart::HelixBoxes* FrmHelix() override { return haveGannWindows ? &helixBoxes : nullptr; }
    void openDiary(const QString& caption, const QString& file) override {
        diaries.emplace_back(caption, file);
    }

    // The drawing tools are on while mnuDrawTools is checked.
    void setToolsOn(bool on) { marks[{chart::MenuArray::mnuDrawTools, 1}] = on; }
    // The checked items of an array, as numbers.
    std::vector<int> checkedItems(chart::MenuArray menu) const {
        std::vector<int> out;
        for (const auto& [key, on] : marks)
            if (key.first == menu && on)
                out.push_back(key.second);
        return out;
    }
};

} // namespace test_fakes
