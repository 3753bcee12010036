// NPC script files as the script editor opens them: the document, then the shift undone.
#include "fuzzsupport.h"

#include "core/modscramble.h"
#include "core/scriptfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    kit::fuzz::init();
    const QString path = kit::fuzz::writeScratch(QStringLiteral("fuzz.npc"), data, size);
    const npc::ScriptLoad load = npc::loadScriptFile(path);
    if (!load.ok && load.error.isEmpty())
        abort();
    // Any text unshifted and shifted again is the text it was.
    npc::modScramble::ShiftError error;
    const QString text = QString::fromUtf8(kit::fuzz::bytes(data, size));
    const QString plain = npc::modScramble::UnscrambleScript(text, &error);
    if (plain.isNull()) {
        (void)npc::modScramble::describeShiftError(error, text);
    } else if (npc::modScramble::ScrambleScript(plain) != text) {
        abort();
    }
    return 0;
}
