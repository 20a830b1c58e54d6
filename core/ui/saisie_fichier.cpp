#include "core/ui/saisie_fichier.h"

#include "core/caracteres_fichier.h"
#include "core/cp1252.h"
#include "core/messages.h"

#include <QAbstractItemView>
#include <QChildEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <QTimer>
#include <QValidator>

#include <memory>
#include <utility>

namespace {

// Ce qui a été refusé depuis le dernier message ; le message part après la frappe, hors du
// traitement de la boîte (une boîte de message ouverte au milieu d'une frappe lui prendrait
// le focus avant qu'elle ait fini).
class RefusÀDire : public QObject {
public:
    RefusÀDire(QObject& boîte, Messages& messages, SaisiePourFichier saisie)
        : QObject(&boîte), m_messages(messages), m_saisie(std::move(saisie))
    {
    }

    void ajoute(const QStringList& caractères)
    {
        const bool premier = m_caractères.isEmpty();
        for (const QString& c : caractères)
            if (!m_caractères.contains(c))
                m_caractères << c;
        if (premier)
            QTimer::singleShot(0, this, [this] { dit(); });
    }

private:
    void dit()
    {
        const QStringList caractères = std::exchange(m_caractères, {});
        if (!caractères.isEmpty())
            m_messages.information(RefusCaractèresHorsFichier(caractères, m_saisie.boîte, m_saisie.fichier),
                                   IcôneMessage::Exclamation, m_saisie.titre);
    }

    Messages& m_messages;
    SaisiePourFichier m_saisie;
    QStringList m_caractères;
};

// Le texte d'une boîte de ligne : les caractères hors de la page ôtés de ce qui va y entrer.
class ValideurFichier : public QValidator {
public:
    ValideurFichier(QObject& boîte, RefusÀDire& refus) : QValidator(&boîte), m_refus(refus) {}

    State validate(QString& texte, int& position) const override
    {
        const QStringList hors = CaractèresHorsFichier(texte);
        if (!hors.isEmpty()) {
            texte = SansCaractèresHorsFichier(texte, &position);
            m_refus.ajoute(hors);
        }
        return Acceptable;
    }

private:
    RefusÀDire& m_refus;
};

// Les boîtes d'édition en place d'une vue : chacune, une fois faite et avant de se montrer,
// reçoit le refus (une boîte se polit avant sa première montre, et sa vue, qui est son
// parent, l'apprend). Le message part de la vue : il vient encore quand la boîte s'est
// fermée juste après la frappe.
class ÉditeursDeLaVue : public QObject {
public:
    ÉditeursDeLaVue(QObject& parent, RefusÀDire& refus) : QObject(&parent), m_refus(refus) {}

protected:
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        if (e->type() == QEvent::ChildPolished) {
            // Une boîte qui a déjà son valideur (un autre refus, ou le sien) le garde.
            auto* boîte = qobject_cast<QLineEdit*>(static_cast<QChildEvent*>(e)->child());
            if (boîte && !boîte->validator())
                boîte->setValidator(new ValideurFichier(*boîte, m_refus));
        }
        return QObject::eventFilter(objet, e);
    }

private:
    RefusÀDire& m_refus;
};

} // namespace

void RefuseCaractèresHorsFichier(QLineEdit& boîte, Messages& messages, const SaisiePourFichier& saisie)
{
    auto* refus = new RefusÀDire(boîte, messages, saisie);
    boîte.setValidator(new ValideurFichier(boîte, *refus));
}

void RefuseCaractèresHorsFichier(QAbstractItemView& vue, Messages& messages, const SaisiePourFichier& saisie)
{
    auto* refus = new RefusÀDire(vue, messages, saisie);
    vue.viewport()->installEventFilter(new ÉditeursDeLaVue(vue, *refus));
}

void RefuseCaractèresHorsFichier(QComboBox& liste, Messages& messages, const SaisiePourFichier& saisie)
{
    if (QLineEdit* boîte = liste.lineEdit())
        RefuseCaractèresHorsFichier(*boîte, messages, saisie);
}

void RefuseCaractèresHorsFichier(QPlainTextEdit& zone, Messages& messages, const SaisiePourFichier& saisie)
{
    auto* refus = new RefusÀDire(zone, messages, saisie);
    QPointer<QPlainTextEdit> garde(&zone);
    auto enCours = std::make_shared<bool>(false);
    QObject::connect(&zone, &QPlainTextEdit::textChanged, refus, [garde, refus, enCours] {
        if (!garde || *enCours)
            return;
        QPlainTextEdit& z = *garde;
        const QString texte = z.toPlainText();
        const QStringList hors = CaractèresHorsFichier(texte);
        if (hors.isEmpty())
            return;
        *enCours = true;
        // Les caractères ôtés de la fin vers le début, dans l'étape d'annulation de la frappe :
        // le curseur reste où il était, moins ce qui est ôté devant lui.
        int position = z.textCursor().position();
        SansCaractèresHorsFichier(texte, &position);
        QTextCursor c(z.document());
        c.joinPreviousEditBlock();
        for (qsizetype i = texte.size(); i > 0;) {
            qsizetype n = 1;
            if (texte.at(i - 1).isLowSurrogate() && i >= 2 && texte.at(i - 2).isHighSurrogate())
                n = 2;
            const qsizetype début = i - n;
            if (n == 2 || !EstDansWindows1252(texte.at(début))) {
                c.setPosition(int(début));
                c.setPosition(int(i), QTextCursor::KeepAnchor);
                c.removeSelectedText();
            }
            i = début;
        }
        c.endEditBlock();
        QTextCursor curseur = z.textCursor();
        curseur.setPosition(position);
        z.setTextCursor(curseur);
        *enCours = false;
        refus->ajoute(hors);
    });
}
