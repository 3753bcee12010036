/*
 * Turns slider values into label text and keeps no state, so the caller supplies the balance from
 * before the event.
 */
#include "levels.h"

namespace mp3 {

QString volumeText(int value)
{
    // Integer division drops the remainder: 2499 gives 99, not 100.
    return QStringLiteral("Volume ") + QString::number(value / 25) + QStringLiteral(" %");
}

std::optional<BalanceText> balanceText(int value, int balanceBefore, BalanceEvent event,
                                       const QLocale &locale)
{
    const int centre = event == BalanceEvent::Change ? 500 : 2500;
    // The shortest decimal form, without trailing zeros, in the system's notation.
    auto percent = [&locale](double v) { return locale.toString(v, 'g', 15); };
    if (value > -centre && value < centre)
        return BalanceText{BalanceSide::Centre, QStringLiteral("Center")};
    if (value < -centre)
        return BalanceText{BalanceSide::Left, QStringLiteral("Balance:") + percent(-balanceBefore / 50.0)
                                                  + QStringLiteral(" % Left ")};
    // The new value picks the side, but the number comes from the earlier balance: a scroll to
    // 3000 from 2510 reads "Balance:50.2 % Right " in a locale with a decimal point.
    if (value > centre) {
        const QString label = event == BalanceEvent::Change ? QStringLiteral("Balance :")
                                                            : QStringLiteral("Balance:");
        return BalanceText{BalanceSide::Right,
                           label + percent(balanceBefore / 50.0) + QStringLiteral(" % Right ")};
    }
    return std::nullopt;
}

} // namespace mp3
