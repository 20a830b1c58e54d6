#include "editor/ui/saisie_flottante_qt.h"

#include "core/surface_dessin.h"
#include "core/ui/evenements_qt.h"
#include "editor/session_editeur.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

namespace {

int Pixels(double twips)
{
    return int(std::lround(twips / TwipsParPixel));
}

} // namespace

SaisieFlottanteQt::SaisieFlottanteQt(QLineEdit* boîte, SessionÉditeur& éditeur, std::function<void()> aprèsÉvénement)
    : QObject(boîte)
    , m_boîte(boîte)
    , m_éditeur(éditeur)
    , m_après(std::move(aprèsÉvénement))
{
    m_boîte->setContextMenuPolicy(Qt::NoContextMenu);
    m_boîte->installEventFilter(this);
    connect(m_boîte, &QLineEdit::selectionChanged, this, [this] {
        if (m_réglage)
            return;
        if (m_boîte->hasSelectedText())
            m_éditeur.boîteSélectionnée(m_boîte->selectionStart(), int(m_boîte->selectedText().size()));
    });
    connect(m_boîte, &QLineEdit::cursorPositionChanged, this, [this](int, int position) {
        if (m_réglage || m_boîte->hasSelectedText())
            return;
        m_éditeur.boîteSélectionnée(position, 0);
    });
}

void SaisieFlottanteQt::montre(const BoîteFlottante& boîte)
{
    m_réglage = true;
    if (m_boîte->text() != boîte.texte)
        m_boîte->setText(boîte.texte);
    const QRect place(Pixels(boîte.gauche), Pixels(boîte.haut), std::max(1, Pixels(boîte.largeur)),
                      std::max(1, Pixels(boîte.hauteur)));
    if (m_boîte->geometry() != place)
        m_boîte->setGeometry(place);
    const int n = int(boîte.texte.size());
    const int début = std::clamp(boîte.débutSélection, 0, n);
    const int longueur = std::clamp(boîte.longueurSélection, 0, n - début);
    if (longueur > 0)
        m_boîte->setSelection(début, longueur);
    else
        m_boîte->setCursorPosition(début);
    if (m_boîte->isVisible() != boîte.visible)
        m_boîte->setVisible(boîte.visible);
    m_réglage = false;
}

bool SaisieFlottanteQt::eventFilter(QObject* objet, QEvent* événement)
{
    if (objet != m_boîte)
        return QObject::eventFilter(objet, événement);
    switch (événement->type()) {
    case QEvent::KeyPress: {
        auto* touche = static_cast<QKeyEvent*>(événement);
        const CodeTouche code = CodeToucheDeQt(*touche);
        if (code == CodeTouche::Tabulation) {
            // Tab tenue quand la boîte perd le focus : le genre du tracé change ; le focus
            // passe au canevas, la minuterie le rendra à la boîte.
            m_éditeur.Text2_Validate(CodeTouche::Tabulation);
            m_éditeur.focusChangé(FocusÉditeur::Canevas);
        } else {
            m_éditeur.Text2_KeyDown(Code(code), ModificateursDeQt(touche->modifiers()));
            // Tout caractère tapé arrive à la boîte, un chiffre d'une autre écriture (« ٣ »)
            // compris : elle le montre et le refuse, au lieu de l'écarter en silence.
            const QString texte = touche->text();
            const int caractère = texte.size() == 1 ? int(texte.at(0).unicode()) : -1;
            if (caractère > 0)
                m_éditeur.Text2_KeyPress(caractère);
        }
        if (m_après)
            m_après();
        return true;
    }
    case QEvent::ShortcutOverride:
        // Toutes les touches vont à la boîte, aucune à un raccourci de la fenêtre.
        événement->accept();
        return true;
    case QEvent::MouseButtonPress: {
        auto* souris = static_cast<QMouseEvent*>(événement);
        if (souris->button() == Qt::RightButton) {
            m_éditeur.Text2_MouseDown(BoutonSouris::Droit);
            if (m_après)
                m_après();
            return true;
        }
        return false;
    }
    case QEvent::MouseButtonRelease: {
        // Le clic a posé le point d'insertion : le champ cliqué devient le champ choisi.
        if (static_cast<QMouseEvent*>(événement)->button() == Qt::LeftButton && !m_boîte->hasSelectedText()) {
            m_éditeur.boîteCliquée(m_boîte->cursorPosition());
            if (m_après)
                m_après();
        }
        return false;
    }
    case QEvent::ContextMenu:
        return true;
    case QEvent::FocusIn:
        m_éditeur.focusChangé(FocusÉditeur::Boîte);
        return false;
    default:
        return false;
    }
}
