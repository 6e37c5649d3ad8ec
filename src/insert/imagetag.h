#pragma once

#include <QString>

// The image tag the gallery inserts for a picture, in the client's notation: the
// category (texture package) and the texture name form `src`, followed by the size.
namespace imagetag {

// The category that stands for the pictures directly in the img folder.
inline constexpr QStringView kRootCategory = u"(root)";

struct Request {
    QString category; // "(root)" or a package folder such as "L2UI_CH3"
    QString fileName; // the picture's file name, without folder
    QString width;    // written as given, without quotes
    QString height;
    bool centre = false;
    bool lineEnd = false;
    QString lineEndTag; // "<br1>" or "<br>", used only with lineEnd
    bool caretReturn = false;
};

// "L2UI_CH3." for a package, nothing for the root category.
QString packagePrefix(const QString &category);

// The file name without its first ".png"; only that exact spelling counts, so a
// name such as "ICON.PNG" stays whole.
QString textureName(const QString &fileName);

// The text to insert: the tag, optionally centred, with the chosen line-end tag and a
// carriage return when asked for.
QString compose(const Request &request);

} // namespace imagetag
