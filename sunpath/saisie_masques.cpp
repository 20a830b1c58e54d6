/*
 * Holds the state of the one-line editor laid over the current cell of the mask sheet. Opening
 * copies the cell's text, or the typed character, into m_texte; the cell itself changes only when
 * valide accepts that text. The editor does not remember which cell it was opened on, so
 * validation must come before any move of the current cell, and the arrow keys and Entrée keep
 * that order.
 */
#include "sunpath/saisie_masques.h"

#include "core/grille.h"
#include "core/messages.h"
#include "sunpath/masques_lointains.h"

namespace SaisieMasquesTextes {

QString TitreMessage()
{
    return QStringLiteral("Vestrane");
}

QString QuestionChangements()
{
    return QStringLiteral("Des changements ont été faits dans cette fenêtre. Les garder ?");
}

} // namespace SaisieMasquesTextes

ChampNombre ChampHauteurMasque()
{
    return ChampNombre::Entre(QStringLiteral("Hauteur du masque (en °)"), QStringLiteral("une hauteur de masque"), 0,
                              MasquesLointains::HauteurMax, QStringLiteral("°"));
}

SaisieMasques::SaisieMasques(Grille& feuille, Messages& messages)
    : m_feuille(feuille)
    , m_messages(messages)
{
}

void SaisieMasques::colonneDesHauteurs()
{
    if (m_feuille.colonneCourante() == MasquesLointains::ColonneLibellé)
        m_feuille.fixeColonneCourante(MasquesLointains::ColonneHauteur);
}

void SaisieMasques::caractèreSurGrille(int code)
{
    // Must come before ouvre, which reads the text of the current cell.
    colonneDesHauteurs();
    ouvre(code);
}

void SaisieMasques::doubleClic()
{
    colonneDesHauteurs();
    ouvre(32);
}

void SaisieMasques::clic()
{
    colonneDesHauteurs();
}

void SaisieMasques::ouvre(int code)
{
    if (code >= 0 && code <= 32)
        m_texte = m_feuille.texteCourant();
    else
        m_texte = QString(QChar(char16_t(code)));
    // The end of the text in both cases: 4 for a cell holding “45.5”, 1 for a typed character.
    m_curseur = int(m_texte.size());
    // La hauteur montrée est choisie, sauf pour la modifier depuis sa fin (le retour arrière)
    // ou après le caractère qui ouvre l'éditeur.
    if (code >= 0 && code <= 32 && code != Code(CodeTouche::RetourArrière))
        m_ouverture.surValeur();
    else
        m_ouverture.curseurÀLaFin();
    m_visible = true;
}

bool SaisieMasques::valide()
{
    // A closed editor counts as a success, so a caller may go on to move the cell.
    if (!m_visible)
        return true;
    // Une hauteur au-dessus de 90° est refusée comme une hauteur négative : le message
    // nomme le champ et sa plage, la cellule garde ce qu'elle tenait.
    const SaisieLue lue = LitSaisie(ChampHauteurMasque(), m_texte);
    // Closes the editor on a refusal too, and before the message: a call to valide made while the
    // message is shown finds nothing to validate. The text to keep is already in lue.
    abandonne();
    if (!lue.acceptée()) {
        m_messages.information(lue.refus, IcôneMessage::Exclamation, SaisieMasquesTextes::TitreMessage());
        return false;
    }
    m_feuille.fixeTexteCourant(lue.texte);
    return true;
}

bool SaisieMasques::changée() const
{
    // Compares texts, not numbers: “45.50” over “45.5” counts as a change.
    return m_visible && m_texte != m_feuille.texteCourant();
}

void SaisieMasques::abandonne()
{
    m_texte.clear();
    m_curseur = 0;
    m_visible = false;
}

bool SaisieMasques::toucheÉditeur(CodeTouche touche)
{
    // Row 0 holds no height: with 73 rows the current cell moves between 1 and 72.
    const int dernière = m_feuille.lignes() - 1;
    switch (touche) {
    case CodeTouche::Entrée:
        // La cellule courante change après la validation, qu'un refus arrête.
        if (valide() && m_feuille.ligneCourante() < dernière)
            m_feuille.fixeLigneCourante(m_feuille.ligneCourante() + 1);
        // The key is consumed even when the height is refused.
        return true;
    case CodeTouche::Échap:
        abandonne();
        return true;
    case CodeTouche::Gauche:
        // The result is not needed, since no move to the left follows.
        valide();
        colonneDesHauteurs();
        return true;
    case CodeTouche::Haut:
        if (valide() && m_feuille.ligneCourante() > 1)
            m_feuille.fixeLigneCourante(m_feuille.ligneCourante() - 1);
        return true;
    case CodeTouche::Droite:
        // With 2 columns, column 1 is already the last and the cell stays put.
        if (valide() && m_feuille.colonneCourante() < m_feuille.colonnes() - 1)
            m_feuille.fixeColonneCourante(m_feuille.colonneCourante() + 1);
        return true;
    case CodeTouche::Bas:
        if (valide() && m_feuille.ligneCourante() < dernière)
            m_feuille.fixeLigneCourante(m_feuille.ligneCourante() + 1);
        return true;
    default:
        return false;
    }
}
