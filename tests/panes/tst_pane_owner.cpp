// The pane kit's lifetime model on a pane of the test's own: the owner keeps a retired pane while code
// runs in it, a request holds it or a flow keeps it, and deletes it on a later turn of the event loop once
// nothing holds it, never inside its code; a hold owns nothing, and one left out when the owner goes holds
// nothing; signals enter a pane through its entry.

#include "PaneController.h"
#include "PaneOwner.h"

#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <optional>

namespace {
struct EmptyForm {
    void setupUi(QWidget * /*view*/) {}
};

class TestPane : public PaneController<TestPane, EmptyForm> {
public:
    void awakeFromNib() { ++awoken; }
    void enter(const std::function<void()> &code) { entered(code); }
    PaneEntry &paneEntry() { return entry; }

    int awoken = 0;
};

enum class Holder { RunningCode, Request, Flow };
} // namespace

Q_DECLARE_METATYPE(Holder)

class PaneOwnerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void madePaneIsAwokenOnce();
    void retiredPaneLivesWhileHeld_data();
    void retiredPaneLivesWhileHeld();
    void unheldRetiredPaneGoesOnALaterTurn();
    void ownerGoingTakesHeldPanes();
    void returnIsToldForTheOutermostEntryOnly();
    void signalEntersThroughTheEntry();
};

void PaneOwnerTest::madePaneIsAwokenOnce() {
    PaneOwner owner;
    auto *pane = owner.make<TestPane>();
    QCOMPARE(pane->awoken, 1);
    QVERIFY(pane->view());
    QCOMPARE(owner.retiredCount(), 0);
}

void PaneOwnerTest::retiredPaneLivesWhileHeld_data() {
    QTest::addColumn<Holder>("holder");
    QTest::newRow("code running in it") << Holder::RunningCode;
    QTest::newRow("a request it has out") << Holder::Request;
    QTest::newRow("a flow that runs on") << Holder::Flow;
}

void PaneOwnerTest::retiredPaneLivesWhileHeld() {
    QFETCH(Holder, holder);
    PaneOwner owner;
    auto *made = owner.make<TestPane>();
    const QPointer<TestPane> pane = made;
    std::optional<Hold> request;
    bool aliveAfterTurnsInItsCode = false;
    switch (holder) {
    case Holder::RunningCode:
        // Retired inside its own code, as an alert's nested loop lets its tab be selected again; the loop
        // turns before the code returns.
        made->enter([&] {
            owner.retire(pane);
            QTest::qWait(50);
            aliveAfterTurnsInItsCode = !pane.isNull();
        });
        QVERIFY(aliveAfterTurnsInItsCode);
        break;
    case Holder::Request:
        request = made->hold();
        owner.retire(pane);
        QTest::qWait(50);
        QVERIFY(pane);
        QVERIFY(request->isLive());
        request.reset();
        break;
    case Holder::Flow:
        made->paneEntry().keepAliveUntilDone();
        made->paneEntry().keepAliveUntilDone(); // once is once
        owner.retire(pane);
        QTest::qWait(50);
        QVERIFY(pane);
        made->enter([&] { made->paneEntry().letGoWhenDone(); });
        break;
    }
    // Let go of, not deleted there and then: on a later turn.
    QVERIFY(pane);
    QCOMPARE(owner.retiredCount(), 1);
    QTRY_VERIFY(pane.isNull());
    QCOMPARE(owner.retiredCount(), 0);
}

void PaneOwnerTest::unheldRetiredPaneGoesOnALaterTurn() {
    PaneOwner owner;
    const QPointer<TestPane> pane = owner.make<TestPane>();
    const QPointer<TestPane> kept = owner.make<TestPane>();
    owner.retire(pane);
    owner.retire(pane); // retired once
    QVERIFY(pane);
    QTRY_VERIFY(pane.isNull());
    QVERIFY(kept);
}

// The window goes with holds still out: its panes go with it, at once, and the holds then hold nothing;
// letting go of them afterwards touches nothing.
void PaneOwnerTest::ownerGoingTakesHeldPanes() {
    auto owner = std::make_unique<PaneOwner>();
    auto *made = owner->make<TestPane>();
    const QPointer<TestPane> pane = made;
    const QPointer<QWidget> view = made->view();
    Hold request = made->hold();
    made->paneEntry().keepAliveUntilDone();
    owner->retire(pane);

    owner.reset();

    QVERIFY(pane.isNull());
    QVERIFY(view.isNull());
    QVERIFY(!request.isLive());
    request = Hold();
}

void PaneOwnerTest::returnIsToldForTheOutermostEntryOnly() {
    PaneOwner owner;
    auto *pane = owner.make<TestPane>();
    QSignalSpy returned(&owner, &PaneOwner::paneCodeReturned);
    pane->enter([&] {
        pane->enter([] {});
        QCOMPARE(returned.count(), 0);
    });
    QCOMPARE(returned.count(), 1);
    QCOMPARE(returned.constFirst().constFirst().value<const QObject *>(), pane);
}

// A signal's handler runs inside the entry, with the signal's arguments or none, and holds the pane.
void PaneOwnerTest::signalEntersThroughTheEntry() {
    PaneOwner owner;
    auto *pane = owner.make<TestPane>();
    QLineEdit field;
    QSignalSpy returned(&owner, &PaneOwner::paneCodeReturned);
    int holdsInHandler = 0;
    QString argument;
    pane->paneEntry().on(&field, &QLineEdit::textChanged, pane, [&](const QString &text) {
        argument = text;
        holdsInHandler = pane->paneEntry().holdCount().count();
    });
    bool calledWithout = false;
    pane->paneEntry().on(&field, &QLineEdit::textChanged, pane, [&] { calledWithout = true; });

    field.setText(QStringLiteral("tick"));

    QCOMPARE(argument, QStringLiteral("tick"));
    QCOMPARE(holdsInHandler, 1);
    QVERIFY(calledWithout);
    QCOMPARE(returned.count(), 2);
    QCOMPARE(pane->paneEntry().holdCount().count(), 0);
}

QTEST_MAIN(PaneOwnerTest)
#include "tst_pane_owner.moc"
