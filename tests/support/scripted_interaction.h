/*
 * Stands in for the dialogs a window would open, so a test decides the outcomes beforehand. The
 * test fills the answer queues and dialog_handler, triggers an action, then checks the recordings.
 * A request takes the front entry of the queue for its own kind, so order counts within one kind
 * but not between kinds. An empty queue gives the answer of a user who declines or cancels.
 */
#pragma once
// Answers a window's questions, boxes and choosers from a script, recording
// each of them, so GUI tests never block on a modal dialog.
#include <QDialog>
#include <QList>
#include <QStringList>
#include <deque>
#include <functional>

#include "ui/common/user_interaction.h"

namespace tavrino::test {

struct RecordedQuestion {
    QString title;
    QString text;
    QString yes_label;
    QString no_label;
    QuestionStyle style;
};

struct RecordedChoice {
    QString title;
    QString label;
    QStringList items;
    int current;
};

struct RecordedMessage {
    MessageIcon icon;
    QString title;
    QString text;
};

class ScriptedInteraction : public UserInteraction {
public:
    // Answers to ask(), in order; false once they run out.
    std::deque<bool> answers;
    // Called with every dialog run; returns its result. Default: Rejected.
    std::function<int(QDialog&)> dialog_handler;
    // A queued std::nullopt plays a cancelled chooser. With one path and then std::nullopt in
    // directories, the first request returns the path, the second is cancelled, and a third is
    // cancelled too because the queue is empty.
    std::deque<std::optional<QString>> directories;
    std::deque<std::optional<QString>> save_names;
    std::deque<QStringList> open_names;
    std::deque<std::optional<int>> ints;
    std::deque<std::optional<QString>> items;

    QList<RecordedQuestion> questions;
    QList<RecordedMessage> messages;
    QStringList dialog_titles;
    QList<RecordedChoice> choices;  // every get_item
    QStringList chooser_titles;     // every file and folder chooser

    bool ask(QWidget*, const QString& title, const QString& text, const QString& yes_label,
             const QString& no_label, QuestionStyle style = {}) override
    {
        questions.append({title, text, yes_label, no_label, style});
        return take(answers, false);
    }
    void message(QWidget*, MessageIcon icon, const QString& title, const QString& text) override
    {
        messages.append({icon, title, text});
    }
    int run_dialog(QDialog& dialog) override
    {
        dialog_titles.append(dialog.windowTitle());
        // The dialog is handed over without exec(), so no event loop starts here; the handler can
        // set its fields before it returns the result.
        return dialog_handler ? dialog_handler(dialog) : int(QDialog::Rejected);
    }
    std::optional<QString> existing_directory(QWidget*, const QString& title, const QString&) override
    {
        chooser_titles.append(title);
        return take(directories, std::optional<QString>());
    }
    std::optional<QString> save_file_name(QWidget*, const QString& title, const QString&, const QString&) override
    {
        chooser_titles.append(title);
        return take(save_names, std::optional<QString>());
    }
    QStringList open_file_names(QWidget*, const QString& title, const QString&, const QString&) override
    {
        chooser_titles.append(title);
        return take(open_names, QStringList());
    }
    std::optional<int> get_int(QWidget*, const QString&, const QString&, int, int, int) override
    {
        return take(ints, std::optional<int>());
    }
    std::optional<QString> get_item(QWidget*, const QString& title, const QString& label, const QStringList& offered,
                                    int current) override
    {
        choices.append({title, label, offered, current});
        return take(items, std::optional<QString>());
    }

private:
    // T is deduced from both arguments and must match exactly, which is why callers pass
    // std::optional<QString>() and not std::nullopt.
    template <typename T>
    static T take(std::deque<T>& queue, T fallback)
    {
        if (queue.empty())
            return fallback;
        // Copied out before pop_front() destroys the element.
        T value = queue.front();
        queue.pop_front();
        return value;
    }
};

} // namespace tavrino::test
