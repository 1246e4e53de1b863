/*
 * Answers dialogs from a first-in, first-out script that the chainable builder methods fill. Each
 * dialog override describes what it was asked to show as a Call and hands it to take. take records
 * the call, runs any one-shot action set by during, pops the front answer and checks it against
 * the call: its kind, and for messages its button set. An empty script or a mismatch goes to the
 * failure handler; if that handler returns, a declined answer is handed back. Recorded calls stay
 * until clear, which also drops the script and the pending action.
 */
#include "ScriptedDialogs.h"

#include <QtGlobal>

namespace {
// These names appear only in failure messages; the last return covers a value outside the enum.
const char* kindName(ScriptedDialogs::Kind kind)
{
    switch (kind) {
    case ScriptedDialogs::Kind::Message: return "message box";
    case ScriptedDialogs::Kind::TextPrompt: return "text prompt";
    case ScriptedDialogs::Kind::OpenFile: return "file-open dialog";
    case ScriptedDialogs::Kind::Font: return "font dialog";
    case ScriptedDialogs::Kind::Folder: return "folder browser";
    }
    return "dialog";
}
} // namespace

// The default handler ends the process through qFatal, so a test that sets no handler of its own
// stops at the first unscripted or mismatched dialog.
ScriptedDialogs::ScriptedDialogs()
    : m_failure([](const QString& why) { qFatal("%s", qPrintable(why)); })
{
}

ScriptedDialogs::~ScriptedDialogs() = default;

ScriptedDialogs& ScriptedDialogs::ok()
{
    m_script.push_back({Kind::Message, MessageAnswer::Ok});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::yes()
{
    m_script.push_back({Kind::Message, MessageAnswer::Yes});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::no()
{
    m_script.push_back({Kind::Message, MessageAnswer::No});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::text(const QString& answer)
{
    m_script.push_back({Kind::TextPrompt, MessageAnswer::Ok, answer});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::file(const QString& path)
{
    m_script.push_back({Kind::OpenFile, MessageAnswer::Ok, path});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::font(const FontChoice& chosen)
{
    // Answer{Kind::Font} keeps button Ok and accepted true, so only the chosen font needs filling
    // in.
    Answer answer{Kind::Font};
    answer.font = chosen;
    m_script.push_back(answer);
    return *this;
}

ScriptedDialogs& ScriptedDialogs::fontCancel()
{
    Answer answer{Kind::Font};
    answer.accepted = false;
    m_script.push_back(answer);
    return *this;
}

ScriptedDialogs& ScriptedDialogs::folder(const QString& path)
{
    m_script.push_back({Kind::Folder, MessageAnswer::Ok, path});
    return *this;
}

// Only one action is held: a second call before the next dialog replaces the first.
ScriptedDialogs& ScriptedDialogs::during(std::function<void()> action)
{
    m_pendingAction = std::move(action);
    return *this;
}

const ScriptedDialogs::Call& ScriptedDialogs::last() const
{
    if (m_calls.isEmpty())
        qFatal("ScriptedDialogs: no dialog was shown");
    return m_calls.constLast();
}

// The failure handler is left as it was; only the script, the record and the pending action go.
void ScriptedDialogs::clear()
{
    m_script.clear();
    m_calls.clear();
    m_pendingAction = nullptr;
}

void ScriptedDialogs::setFailureHandler(std::function<void(const QString&)> handler)
{
    m_failure = std::move(handler);
}

void ScriptedDialogs::fail(const QString& why) { m_failure(why); }

// take: every dialog override passes through here.
ScriptedDialogs::Answer ScriptedDialogs::take(const Call& call)
{
    // The call is recorded before anything can fail, so calls() and last() show even an unscripted
    // dialog.
    m_calls.append(call);
    if (m_pendingAction) {
        // The action is moved out and the member cleared before it runs, so a dialog that the
        // action opens does not run it a second time, and a during() call inside it sets the
        // action for the dialog after.
        auto action = std::move(m_pendingAction);
        m_pendingAction = nullptr;
        action();
    }
    const QString what = QStringLiteral("%1 \"%2\": \"%3\"")
                             .arg(QLatin1String(kindName(call.kind)), call.title, call.text);
    // With the script empty, the caller gets a declined answer if the handler returns: No for a
    // message, an empty value, and a cancelled font dialog.
    if (m_script.empty()) {
        fail(QStringLiteral("Unscripted ") + what);
        Answer fallback{call.kind, MessageAnswer::No};
        fallback.accepted = false;
        return fallback;
    }
    // The front answer is consumed even when its kind is wrong, so the script moves on by one
    // either way.
    Answer answer = m_script.front();
    m_script.pop_front();
    if (answer.kind != call.kind) {
        fail(QStringLiteral("Expected a %1 but got %2")
                 .arg(QLatin1String(kindName(answer.kind)), what));
        answer.accepted = false;
    } else if (call.kind == Kind::Message) {
        // An Ok-only box needs ok(), and a YesNo box needs yes() or no(); for example, yes()
        // against an Ok box fails, because Yes is not Ok.
        const bool yesNo = call.buttons == MessageButtons::YesNo;
        const bool scriptedYesNo = answer.button != MessageAnswer::Ok;
        if (yesNo != scriptedYesNo)
            fail(QStringLiteral("Scripted answer does not fit the buttons of ") + what);
    }
    return answer;
}

MessageAnswer ScriptedDialogs::message(QWidget*, const QString& title, const QString& text,
                                       MessageButtons buttons, MessageIcon icon)
{
    Call call{Kind::Message, title, text, buttons, icon};
    const Answer answer = take(call);
    // An Ok-only box returns Ok whatever was scripted, so a mismatched Yes or No never reaches its
    // caller.
    if (buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    return answer.button == MessageAnswer::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

QString ScriptedDialogs::textPrompt(QWidget*, const QString& title, const QString& prompt,
                                    const QString&)
{
    // An empty value, from text("") or from a declined answer, is what the caller reads as Cancel.
    return take(Call{Kind::TextPrompt, title, prompt}).value;
}

QString ScriptedDialogs::openFile(QWidget*, const QString& title, const QStringList& qtFilters,
                                  const QString&)
{
    Call call{Kind::OpenFile, title};
    call.filters = qtFilters;
    return take(call).value;
}

// The font that the dialog opened with is recorded. font is overwritten only on an accepted
// answer, so fontCancel(), or a kind mismatch (which clears accepted), leaves the caller's font
// unchanged.
bool ScriptedDialogs::chooseFont(QWidget*, FontChoice& font)
{
    Call call{Kind::Font};
    call.font = font;
    const Answer answer = take(call);
    if (!answer.accepted)
        return false;
    font = answer.font;
    return true;
}

QString ScriptedDialogs::browseForFolder(QWidget*, const QString& title)
{
    return take(Call{Kind::Folder, title}).value;
}
