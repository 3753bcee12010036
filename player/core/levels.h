#pragma once

#include <QLocale>
#include <QString>

#include <optional>

namespace mp3 {

// The title label's text while the volume bar is used: its value as a whole percentage of
// the bar (2500 is 100 %, the remainder dropped).
QString volumeText(int value);

// Which handler of the balance bar writes the text: a change (the value set, by a key, a
// click or the thumb let go) or a scroll (while the thumb is dragged).
enum class BalanceEvent { Change, Scroll };

enum class BalanceSide { Centre, Left, Right };

struct BalanceText
{
    BalanceSide side = BalanceSide::Centre;
    QString text;
};

// The title label's text for the balance bar's new value, with the player's balance as it
// stood before the event as the percentage. Around the centre it reads "Center": within 500
// of it for a change, within 2500 for a scroll. Nothing at those limits exactly: the label
// keeps its text. A change writes "Balance :" for the right side, a scroll "Balance:".
std::optional<BalanceText> balanceText(int value, int balanceBefore, BalanceEvent event,
                                       const QLocale &locale = QLocale::system());

} // namespace mp3
