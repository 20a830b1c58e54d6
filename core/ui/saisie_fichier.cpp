#include "core/ui/saisie_fichier.h"

#include "core/caracteres_fichier.h"
#include "core/messages.h"
#include "core/ui/editeur_en_place.h"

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

    const SaisiePourFichier& saisie() const { return m_saisie; }

    void ajoute(const QStringList& caractères, const QStringList& suites)
    {
        const bool premier = m_caractères.isEmpty() && m_suites.isEmpty();
        for (const QString& c : caractères)
            if (!m_caractères.contains(c))
                m_caractères << c;
        for (const QString& s : suites)
            if (!m_suites.contains(s))
                m_suites << s;
        if (premier && (!m_caractères.isEmpty() || !m_suites.isEmpty()))
            QTimer::singleShot(0, this, [this] { dit(); });
    }

private:
    void dit()
    {
        const QStringList caractères = std::exchange(m_caractères, {});
        const QStringList suites = std::exchange(m_suites, {});
        if (!caractères.isEmpty())
            m_messages.information(RefusCaractèresHorsFichier(caractères, m_saisie.boîte, m_saisie.fichier),
                                   IcôneMessage::Exclamation, m_saisie.titre);
        if (!suites.isEmpty())
            m_messages.information(RefusSuitesHorsFichier(suites, m_saisie.boîte, m_saisie.fichier),
                                   IcôneMessage::Exclamation, m_saisie.titre);
    }

    Messages& m_messages;
    SaisiePourFichier m_saisie;
    QStringList m_caractères;
    QStringList m_suites;
};

// Le texte tel que son fichier le garde : les caractères hors de la page ôtés, puis les
// suites que le fichier ne relirait pas ; ce qui est ôté va au refus. `position` suit.
QString Gardé(const QString& texte, int* position, RefusÀDire& refus)
{
    const QStringList hors = CaractèresHorsFichier(texte);
    QString gardé = hors.isEmpty() ? texte : SansCaractèresHorsFichier(texte, position);
    QStringList suites;
    if (refus.saisie().guillemetsEnDollars) {
        suites = SuitesHorsFichier(gardé);
        if (!suites.isEmpty())
            gardé = SansSuitesHorsFichier(gardé, position);
    }
    refus.ajoute(hors, suites);
    return gardé;
}

// Le texte d'une boîte de ligne : ce qui ne peut pas aller au fichier ôté de ce qui va y
// entrer.
class ValideurFichier : public QValidator {
public:
    ValideurFichier(QObject& boîte, RefusÀDire& refus) : QValidator(&boîte), m_refus(refus) {}

    State validate(QString& texte, int& position) const override
    {
        if (!CaractèresHorsFichier(texte).isEmpty()
            || (m_refus.saisie().guillemetsEnDollars && !SuitesHorsFichier(texte).isEmpty()))
            texte = Gardé(texte, &position, m_refus);
        return Acceptable;
    }

private:
    RefusÀDire& m_refus;
};

// Une boîte d'édition en place d'une vue : le focus qu'elle perd pour une autre fenêtre (le
// message d'un refus, une autre application) ne la ferme pas. Sans ce filtre, son délégué
// garderait ce qui y est tapé et la fermerait, et la lettre suivante ouvrirait une boîte
// neuve qui remplacerait la cellule entière.
class ÉditeurGardéOuvert : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        return e->type() == QEvent::FocusOut && !ÉditeurEnPlace::FocusPourUnAutreContrôle(*e);
    }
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
            if (boîte && !boîte->validator()) {
                boîte->setValidator(new ValideurFichier(*boîte, m_refus));
                // Installé après le délégué de la vue, ce filtre voit le focus perdu avant
                // lui.
                boîte->installEventFilter(new ÉditeurGardéOuvert(boîte));
            }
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
        if (CaractèresHorsFichier(texte).isEmpty()
            && (!refus->saisie().guillemetsEnDollars || SuitesHorsFichier(texte).isEmpty()))
            return;
        *enCours = true;
        int position = z.textCursor().position();
        const QString gardé = Gardé(texte, &position, *refus);
        // Les caractères ôtés (le texte gardé en est une sous-suite), de la fin vers le début,
        // dans l'étape d'annulation de la frappe : le curseur reste où il était, moins ce qui
        // est ôté devant lui.
        // Les unités ôtées qui se suivent (les deux moitiés d'une paire) partent ensemble.
        QList<std::pair<qsizetype, qsizetype>> ôtés;
        for (qsizetype i = 0, j = 0; i < texte.size(); ++i) {
            if (j < gardé.size() && texte.at(i) == gardé.at(j))
                ++j;
            else if (!ôtés.isEmpty() && ôtés.last().second == i)
                ôtés.last().second = i + 1;
            else
                ôtés.append({i, i + 1});
        }
        QTextCursor c(z.document());
        c.joinPreviousEditBlock();
        for (qsizetype k = ôtés.size(); k-- > 0;) {
            c.setPosition(int(ôtés.at(k).first));
            c.setPosition(int(ôtés.at(k).second), QTextCursor::KeepAnchor);
            c.removeSelectedText();
        }
        c.endEditBlock();
        QTextCursor curseur = z.textCursor();
        curseur.setPosition(position);
        z.setTextCursor(curseur);
        *enCours = false;
    });
}
