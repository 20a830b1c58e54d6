#include "core/ui/editeur_en_place.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

// Ce que l'éditeur montre : la valeur choisie tant que la personne n'y a rien fait, et la
// dernière ouverture montrée. Enfant de l'éditeur, il vit et meurt avec lui.
class ChoixÉditeur : public QObject {
public:
    explicit ChoixÉditeur(QLineEdit& éditeur)
        : QObject(&éditeur)
        , m_éditeur(éditeur)
    {
        setObjectName(QStringLiteral("ChoixÉditeur"));
        éditeur.installEventFilter(this);
        connect(&éditeur, &QLineEdit::textEdited, this, [this] { m_choisie = false; });
    }

    static ChoixÉditeur& De(QLineEdit& éditeur)
    {
        for (QObject* o : éditeur.children())
            if (auto* c = dynamic_cast<ChoixÉditeur*>(o))
                return *c;
        return *new ChoixÉditeur(éditeur);
    }

    void montre(const QString& texte, bool choisie)
    {
        if (m_éditeur.text() != texte)
            m_éditeur.setText(texte);
        m_choisie = choisie;
        if (choisie)
            m_éditeur.selectAll();
        else
            m_éditeur.setCursorPosition(int(texte.size()));
    }

    int numéroMontré = 0;

protected:
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        if (objet != &m_éditeur)
            return false;
        switch (e->type()) {
        case QEvent::FocusIn:
            // Le focus rendu à l'éditeur (après un message, Tab, un clic) retrouve la valeur
            // choisie.
            if (m_choisie)
                m_éditeur.selectAll();
            break;
        case QEvent::MouseButtonPress:
            // Un premier clic sur la valeur choisie la laisse choisie : la touche tapée ensuite
            // la remplace, comme sans le clic (« 2.50 » puis « 12 » ne se lit pas « 2.5012 »).
            // Le clic suivant pose le curseur.
            if (m_choisie && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
                m_choisie = false;
                m_éditeur.setFocus(Qt::MouseFocusReason);
                m_éditeur.selectAll();
                return true;
            }
            m_choisie = false;
            break;
        case QEvent::MouseButtonDblClick:
            m_choisie = false;
            break;
        case QEvent::KeyPress: {
            const int touche = static_cast<QKeyEvent*>(e)->key();
            if (touche == Qt::Key_F2) {
                // F2 : la valeur se modifie depuis sa fin.
                m_choisie = false;
                m_éditeur.deselect();
                m_éditeur.end(false);
                return true;
            }
            if (touche == Qt::Key_Left || touche == Qt::Key_Right || touche == Qt::Key_Home || touche == Qt::Key_End)
                m_choisie = false;
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    QLineEdit& m_éditeur;
    bool m_choisie = false;
};

// Ce qui avertit la feuille qu'on quitte l'éditeur sans Entrée, flèche ni Échap. Enfant
// de l'éditeur, il vit et meurt avec lui.
class QuittéÉditeur : public QObject {
public:
    QuittéÉditeur(QLineEdit& éditeur, std::function<void(ÉditeurEnPlace::Sortie)> quitté)
        : QObject(&éditeur)
        , m_éditeur(éditeur)
        , m_quitté(std::move(quitté))
    {
        setObjectName(QStringLiteral("QuittéÉditeur"));
        éditeur.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        if (objet != &m_éditeur || !m_éditeur.isVisible())
            return false;
        if (e->type() == QEvent::KeyPress) {
            const auto* touche = static_cast<QKeyEvent*>(e);
            const bool maj = touche->key() == Qt::Key_Backtab
                || (touche->key() == Qt::Key_Tab && touche->modifiers().testFlag(Qt::ShiftModifier));
            if (touche->key() != Qt::Key_Tab && touche->key() != Qt::Key_Backtab)
                return false;
            m_quitté(maj ? ÉditeurEnPlace::Sortie::MajTab : ÉditeurEnPlace::Sortie::Tab);
            return true;
        }
        if (e->type() == QEvent::FocusOut && ÉditeurEnPlace::FocusPourUnAutreContrôle(*e))
            m_quitté(ÉditeurEnPlace::Sortie::AutreContrôle);
        return false;
    }

private:
    QLineEdit& m_éditeur;
    std::function<void(ÉditeurEnPlace::Sortie)> m_quitté;
};

} // namespace

namespace ÉditeurEnPlace {

bool FocusPourUnAutreContrôle(const QEvent& e)
{
    if (e.type() != QEvent::FocusOut)
        return false;
    const Qt::FocusReason raison = static_cast<const QFocusEvent&>(e).reason();
    return raison != Qt::ActiveWindowFocusReason && raison != Qt::PopupFocusReason;
}

void QuandQuitté(QLineEdit& éditeur, std::function<void(Sortie)> quitté)
{
    new QuittéÉditeur(éditeur, std::move(quitté));
}

void MontreValeur(QLineEdit& éditeur, const QString& texte)
{
    ChoixÉditeur::De(éditeur).montre(texte, true);
}

void MontreCurseurÀLaFin(QLineEdit& éditeur, const QString& texte)
{
    ChoixÉditeur::De(éditeur).montre(texte, false);
}

void Suit(QLineEdit& éditeur, const QString& texte, const OuvertureÉditeur& ouverture)
{
    ChoixÉditeur& choix = ChoixÉditeur::De(éditeur);
    if (ouverture.numéro != choix.numéroMontré) {
        choix.numéroMontré = ouverture.numéro;
        choix.montre(texte, ouverture.valeurChoisie);
        return;
    }
    if (éditeur.text() != texte)
        éditeur.setText(texte);
}

} // namespace ÉditeurEnPlace
