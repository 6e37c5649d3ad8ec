/*
 * Supplies the generated dialog page that the benchmarks share. The page is one header line, then
 * body lines taken in turn from a fixed set of eight, then one closing line.
 */
#pragma once

#include <QStringList>

// A realistic dialog page of the given number of lines: tables, links, buttons,
// textures, colours and plain text in the mix that server pages have.
inline QStringList sampleDialog(int lineCount) {
    // Built on the first call and shared by all later calls.
    static const QStringList kinds = {
        QStringLiteral("<table width=280 bgcolor=\"000000\"><tr><td width=40><img src=\"icon.skill0001\" width=32 height=32></td>"),
        QStringLiteral("<td><font color=\"LEVEL\">Quest of the Ancient Gatekeeper</font><br1>Level 40 and above</td></tr></table>"),
        QStringLiteral("Gatekeeper: <a action=\"bypass -h npc_%objectId%_Chat 1\">Teleport to the village</a><br>"),
        QStringLiteral("<button value=\"Back\" action=\"bypass -h npc_%objectId%_Chat 0\" width=80 height=21 back=\"L2UI_CH3.smallbutton2_down\" fore=\"L2UI_CH3.smallbutton2\">"),
        QStringLiteral("<img src=\"L2UI.SquareWhite\" width=275 height=1><img src=\"l2ui.SquareGray\" width=275 height=1>"),
        QStringLiteral("The castle lord has ordered that all travellers pay the toll before they enter the gates."),
        QStringLiteral("<center><a action=\"bypass -h npc_%objectId%_Quest 234\" msg=\"811;Giran\">Quest</a></center>"),
        QStringLiteral(""),
    };
    QStringList lines;
    lines.reserve(lineCount);
    lines << QStringLiteral("<html><head><title>Sample</title></head><body>");
    for (int i = 1; i < lineCount - 1; ++i)
        lines << kinds[i % kinds.size()];
    lines << QStringLiteral("</body></html>");
    return lines;
}
