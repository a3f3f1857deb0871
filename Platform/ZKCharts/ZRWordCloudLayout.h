#pragma once

#include "ZKCharts/ZRWordCloudWord.h"

#include <QList>
#include <QSize>

// Places words inside a picture without overlap: the most frequent first, each at the free
// place nearest the centre (on an ellipse of the picture's proportions). Font sizes grow with
// the count, and a word that does not fit is shrunk (never above a more frequent word) or,
// below the smallest size, left out; after ten words in a row found no place, the rest are
// left out too. Words with an empty text or no count are left out; at most maxWords are placed.
class ZRWordCloudLayout
{
public:
    static constexpr qsizetype maxWords = 120;

    static QList<ZRPlacedWord> place(const QList<ZRWordCloudWord>& words, QSize size);
};
