#include "walls/commandes_feuille_u.h"

#include "core/messages.h"
#include "walls/bloc_paroi.h"
#include "walls/calcul_coef_u.h"
#include "walls/champs_feuille_u.h"
#include "walls/edition_cellule_u.h"
#include "walls/feuille_u.h"
#include "walls/lignes_feuille_u.h"
#include "walls/marque_paroi.h"
#include "walls/recherche_cellule_u.h"
#include "walls/services_feuille_u.h"

CommandesFeuilleU::CommandesFeuilleU(FeuilleU& feuille, ServicesFeuilleU& services)
    : m_feuille(feuille), m_services(services)
{
}

bool CommandesFeuilleU::estLibellé(int ligne, int colonne) const
{
    return m_feuille.grille.contient(ligne, colonne) && m_feuille.fond(ligne, colonne) == m_feuille.CouleurInterface;
}

bool CommandesFeuilleU::estModifiable(int ligne, int colonne) const
{
    const FeuilleU& f = m_feuille;
    if (ligne < FeuilleU::LignesFixes || !f.grille.contient(ligne, colonne))
        return false;
    // Une cellule cachée (la colonne des données d'une ligne) ne se tape pas : la frappe
    // irait où personne ne la voit. Une saisie des colonnes 0 à 5 va en colonne 1.
    const int éditée = colonne < ColonneU::Composant ? ColonneU::Paroi : colonne;
    if (f.grille.largeurColonne(éditée) <= 0 || f.grille.ligneCachée(ligne))
        return false;
    if (f.estSaisie(ligne, colonne))
        return true;
    if (colonne == ColonneU::Paroi && EstParoiChoisie(f.grille, ligne))
        return true;
    // Les colonnes d et λ d'une ligne insérée restent au fond des fenêtres tant qu'aucun
    // composant n'y est choisi : on peut y taper.
    return f.fond(ligne, colonne) == Couleurs::SystèmeFenêtre;
}

void CommandesFeuilleU::cacheÉditeur()
{
    m_éditeur.montré = false;
    m_éditeur.aLeFocus = false;
}

void CommandesFeuilleU::cacheListeEtÉditeur()
{
    m_listeMontrée = false;
    Text1_LostFocus();
    cacheÉditeur();
}

void CommandesFeuilleU::abandonneListeEtÉditeur()
{
    m_listeMontrée = false;
    cacheÉditeur();
}

ToucheDifférée CommandesFeuilleU::MSHFlexGrid_KeyDown(CodeTouche touche, int maj)
{
    FeuilleU& f = m_feuille;
    if (touche == CodeTouche::F12) {
        const RéponseMessage r = m_services.messages.affiche(
            QStringLiteral("Attention ! Effacement total de la bibliothèque de parois."), BoutonsMessage::OuiNonDéfautNon,
            IcôneMessage::Aucune, QStringLiteral(" Vestrane"));
        if (r != RéponseMessage::Oui)
            return ToucheDifférée::Aucune;
        f.grille = Grille(FeuilleU::LignesVide, FeuilleU::Colonnes, FeuilleU::LignesFixes, 0);
        FeuilleUConstruction(f);
    }
    Grille& g = f.grille;
    if (m_listeMontrée) {
        g.fixeCellule(f.LigneCourante, f.ColonneCouranteU);
        return ToucheDifférée::Aucune;
    }
    f.LigneCourante = g.ligneCourante();
    f.ColonneCouranteU = g.colonneCourante();
    const int ligne = g.ligneCourante();
    const int colonne = g.colonneCourante();
    const bool feuilleActive = f.IndexFeuilleActive == 1 || f.IndexFeuilleActive == 2;

    if ((touche == CodeTouche::I && maj == Modificateurs::Ctrl) || touche == CodeTouche::F2) {
        if (feuilleActive)
            MnuInsertionLigne_Click(f, m_services.drapeaux);
        return ToucheDifférée::Échap;
    }
    if ((touche == CodeTouche::S && maj == Modificateurs::Ctrl) || touche == CodeTouche::F3) {
        if (feuilleActive)
            MnuSuppressionLigne_Click(f, m_services);
        return ToucheDifférée::Aucune;
    }
    if (touche == CodeTouche::F4) {
        const Couleur nouvelle = f.fond(ligne, ColonneU::Cachée) == f.CouleurInterface ? f.CouleurSaisie
                                                                                         : f.CouleurInterface;
        for (int c = 0; c < g.colonnes(); ++c)
            f.fixeFond(ligne, c, nouvelle);
        return ToucheDifférée::Aucune;
    }
    if (touche == CodeTouche::F5) {
        f.fixeFond(ligne, colonne, f.fond(ligne, colonne) == f.CouleurInterface ? f.CouleurSaisie : f.CouleurInterface);
        return ToucheDifférée::Aucune;
    }
    if (touche == CodeTouche::F6) {
        f.fixeGras(ligne, colonne, !g.format(ligne, colonne).gras);
        return ToucheDifférée::Aucune;
    }

    if (touche == CodeTouche::F7 && colonne == ColonneU::Paroi)
        BasculeMarqueParoi(f, ligne);
    if (touche == CodeTouche::PagePrécédente || touche == CodeTouche::PageSuivante)
        MshFlexGrid_Click();
    // Gardes de bord.
    if (touche == CodeTouche::Haut && g.ligneCourante() == 0)
        g.fixeLigneCourante(1);
    if (touche == CodeTouche::Gauche && g.colonneCourante() == 0)
        g.fixeColonneCourante(1);
    if (touche == CodeTouche::Droite && g.colonneCourante() == ColonneDépart + 1)
        g.fixeColonneCourante(ColonneDépart);
    if (touche == CodeTouche::Bas && g.ligneCourante() == g.lignes() - 1) {
        g.fixeLignes(g.lignes() + 1);
        g.fixeHauteurLigne(g.lignes() - 1, FeuilleU::HauteurLigne);
    }
    if (estLibellé(g.ligneCourante(), g.colonneCourante())) {
        switch (touche) {
        case CodeTouche::Bas: RechercheCelluleSuivanteBas(f); break;
        case CodeTouche::Haut: RechercheCelluleSuivanteHaut(f); break;
        case CodeTouche::Gauche: RechercheCelluleSuivanteGauche(f); break;
        case CodeTouche::Droite: RechercheCelluleSuivanteDroite(f); break;
        default: break;
        }
    }
    if (touche == CodeTouche::Suppr)
        effaceSélection();
    return ToucheDifférée::Aucune;
}

void CommandesFeuilleU::effaceSélection()
{
    FeuilleU& f = m_feuille;
    Grille& g = f.grille;
    const int ligne = g.ligneCourante();
    const int colonne = g.colonneCourante();
    const int l1 = std::min(ligne, g.ligneSélection());
    const int l2 = std::max(ligne, g.ligneSélection());
    const int c1 = std::min(colonne, g.colonneSélection());
    const int c2 = std::max(colonne, g.colonneSélection());
    QStringList refus;
    QList<int> lignesChangées;
    for (int l = l1; l <= l2; ++l) {
        for (int c = c1; c <= c2; ++c) {
            if (!estModifiable(l, c) || f.texte(l, c).isEmpty())
                continue;
            QString r;
            if (!ÉcritSaisieCellule(f, l, c, QString(), &r)) {
                if (!refus.contains(r))
                    refus << r;
            } else if (ChampCelluleU(f, l, c) && !lignesChangées.contains(l)) {
                lignesChangées << l;
            }
        }
    }
    if (!refus.isEmpty())
        MontreRefusSaisie(m_services.messages, refus.join(QStringLiteral("\n\n")));
    // Chaque bloc dont un nombre a changé, calculé une fois.
    QList<int> blocsCalculés;
    for (int l : lignesChangées) {
        g.fixeLigneCourante(l);
        QString horsBloc;
        ChercheLigneDébut(f, horsBloc);
        if (horsBloc == QStringLiteral("Faux") || blocsCalculés.contains(f.LigneDébutBloc))
            continue;
        blocsCalculés << f.LigneDébutBloc;
        f.LigneCourante = l;
        CalculCoefUParoi(f, m_services);
    }
    // La cellule de la personne reste courante ; la sélection se réduit à elle.
    f.LigneCourante = ligne;
    f.ColonneCouranteU = colonne;
    g.fixeCellule(ligne, colonne);
}

void CommandesFeuilleU::MSHFlexGrid_KeyPress(int code, const QString& caractère)
{
    const Grille& g = m_feuille.grille;
    m_feuille.LigneCourante = g.ligneCourante();
    m_feuille.ColonneCouranteU = g.colonneCourante();
    // Seules les cellules de saisie s'éditent : une touche égarée sur un libellé ne touche
    // pas à la structure des blocs.
    if (estModifiable(g.ligneCourante(), g.colonneCourante()))
        MSHFlexGridEdit(code, caractère);
}

void CommandesFeuilleU::MSHFlexGridEdit(int code, const QString& caractère)
{
    const bool tapé = code < 0 || code > Code(CodeTouche::Espace);
    m_éditeur.texte = DébutÉditionCellule(m_feuille, tapé ? caractère : QString());
    if (tapé || code == Code(CodeTouche::RetourArrière))
        m_éditeur.ouverture.curseurÀLaFin();
    else
        m_éditeur.ouverture.surValeur();
    m_éditeur.montré = true;
    m_éditeur.aLeFocus = true;
}

bool CommandesFeuilleU::estNomDeParoi(int ligne, int colonne) const
{
    return colonne == ColonneU::Paroi && ligne >= FeuilleU::LignesFixes && m_feuille.grille.contient(ligne, colonne)
        && !m_feuille.estBlanche(ligne, colonne);
}

void CommandesFeuilleU::MshFlexGrid_Click()
{
    m_listeMontrée = false;
    Text1_LostFocus();
    cacheÉditeur();
    FeuilleU& f = m_feuille;
    const Grille& g = f.grille;
    // La cellule cliquée reste la cellule courante et notée, un libellé comme une cellule de
    // saisie : un clic ne mène jamais à la cellule d'une autre ligne, où la frappe suivante
    // irait sans que la personne l'ait visée.
    f.LigneCourante = g.ligneCourante();
    f.ColonneCouranteU = g.colonneCourante();
    if (g.colonneSélection() != ColonneU::Composant)
        m_services.passages.fermeCatalogueComposants();
}

void CommandesFeuilleU::MSHFlexGrid_DblClick()
{
    const Grille& g = m_feuille.grille;
    const int ligne = g.ligneCourante();
    const int colonne = g.colonneCourante();
    // Le double clic édite la cellule cliquée : une cellule de saisie, ou le nom d'une paroi
    // pour le renommer ; sur un autre libellé, il ne fait rien.
    if (m_feuille.estSaisie(ligne, colonne) || estNomDeParoi(ligne, colonne))
        MSHFlexGridEdit(Code(CodeTouche::Espace), QStringLiteral(" "));
}

AppuiFeuilleU CommandesFeuilleU::MSHFlexGrid_MouseDown(BoutonSouris bouton, int maj)
{
    if (bouton == BoutonSouris::Droit) {
        // Le bouton droit vise la cellule pointée, devenue courante : la saisie en cours va
        // d'abord à la cellule qu'elle éditait, puis la cellule pointée est notée, et ce que
        // le choix ouvert écrira (une nature, un composant du catalogue) va dans sa ligne.
        m_listeMontrée = false;
        Text1_LostFocus();
        cacheÉditeur();
        const Grille& g = m_feuille.grille;
        m_feuille.LigneCourante = g.ligneCourante();
        m_feuille.ColonneCouranteU = g.colonneCourante();
    }
    const AppuiFeuilleU appui = ::MSHFlexGrid_MouseDown(m_feuille, m_services, bouton, maj);
    if (appui.liste) {
        m_liste = *appui.liste;
        m_listeMontrée = true;
        m_ligneListe = m_feuille.grille.ligneCourante();
        m_colonneListe = m_feuille.grille.colonneCourante();
    }
    return appui;
}

void CommandesFeuilleU::traiteToucheDifférée(ToucheDifférée touche)
{
    CodeTouche code = CodeTouche::Autre;
    switch (touche) {
    case ToucheDifférée::Aucune: return;
    case ToucheDifférée::Échap: code = CodeTouche::Échap; break;
    case ToucheDifférée::Entrée: code = CodeTouche::Entrée; break;
    }
    MSHFlexGrid_KeyDown(code, Modificateurs::Aucun);
    if (touche == ToucheDifférée::Entrée)
        MSHFlexGrid_KeyPress(Code(code));
}

void CommandesFeuilleU::Combo3_Click(const QString& choisi)
{
    if (!m_listeMontrée || m_liste.éléments.isEmpty())
        return;
    m_listeMontrée = false;
    FeuilleU& f = m_feuille;
    if (!f.grille.contient(m_ligneListe, m_colonneListe))
        return;
    f.grille.fixeCellule(m_ligneListe, m_colonneListe);
    f.LigneCourante = m_ligneListe;
    f.ColonneCouranteU = m_colonneListe;
    ::Combo3_Click(f, m_services, m_liste.éléments.first(), choisi);
}

void CommandesFeuilleU::rendFocus()
{
    Text1_LostFocus();
    cacheÉditeur();
    m_services.passages.donneFocusFeuille();
}

ToucheÉditeur CommandesFeuilleU::Text1_KeyDown(CodeTouche touche, int maj)
{
    m_listeMontrée = false;
    Grille& g = m_feuille.grille;
    switch (touche) {
    case CodeTouche::Entrée: {
        const QString texte = TexteDeCellule(m_éditeur.texte, g.colonneCourante());
        if (g.colonneCourante() == ColonneU::Paroi && DésignationEnDouble(m_feuille, g.ligneCourante(), texte)) {
            // Refusée : l'éditeur reste ouvert sur la saisie.
            m_éditeur.aLeFocus = false;
            m_services.messages.information(MessageDésignationEnDouble(texte), IcôneMessage::Critique,
                                            QStringLiteral("Vestrane."));
            m_éditeur.aLeFocus = true;
            return {true, ToucheDifférée::Aucune};
        }
        cacheÉditeur();
        m_éditeur.fondSaisie = true;
        if (!CalculCelluleSi(m_feuille, texte, m_services.messages)) {
            // Refusé : la cellule garde ce qu'elle avait, rien n'est calculé.
            m_services.passages.donneFocusFeuille();
            return {true, ToucheDifférée::Aucune};
        }
        // L'éditeur caché perd le focus : une saisie commencée dans la colonne 1 ou 6 y
        // reste telle que tapée (un libellé n'est jamais pris pour une formule).
        const int colonneNotée = m_feuille.ColonneCouranteU;
        if (colonneNotée == ColonneU::Paroi || colonneNotée == ColonneU::Composant)
            m_feuille.fixeTexte(m_feuille.LigneCourante, colonneNotée,
                                TexteDeCellule(m_éditeur.texte, colonneNotée));
        SuiteValidationÉdition(m_feuille, m_services);
        m_services.passages.donneFocusFeuille();
        return {true, ToucheDifférée::Aucune};
    }
    case CodeTouche::Échap:
        // Échap abandonne la saisie, quelle que soit la colonne.
        cacheÉditeur();
        m_services.passages.donneFocusFeuille();
        return {true, ToucheDifférée::Aucune};
    case CodeTouche::Tabulation:
    case CodeTouche::Gauche:
    case CodeTouche::Droite: {
        // Tab va à droite, Majuscule + Tab à gauche, comme les flèches ; la saisie est
        // gardée (ou refusée avec son message) avant que la cellule ne change.
        const bool versLaGauche =
            touche == CodeTouche::Gauche || (touche == CodeTouche::Tabulation && (maj & Modificateurs::Majuscule));
        const Couleur fond = m_éditeur.fondSaisie ? m_feuille.CouleurSaisie : Couleurs::SystèmeFenêtre;
        if (touche != CodeTouche::Tabulation && fond == m_feuille.CouleurInterface)
            return {};
        rendFocus();
        if (versLaGauche && g.colonneCourante() > 0)
            g.fixeColonneCourante(g.colonneCourante() - 1);
        else if (!versLaGauche && g.colonneCourante() < g.colonnes() - 1)
            g.fixeColonneCourante(g.colonneCourante() + 1);
        return {true, ToucheDifférée::Aucune};
    }
    case CodeTouche::Haut:
        rendFocus();
        if (g.ligneCourante() > 1)
            g.fixeLigneCourante(g.ligneCourante() - 1);
        return {true, ToucheDifférée::Entrée};
    case CodeTouche::Bas:
        rendFocus();
        if (g.ligneCourante() < g.lignes() - 1)
            g.fixeLigneCourante(g.ligneCourante() + 1);
        return {true, ToucheDifférée::Entrée};
    default:
        return {};
    }
}

void CommandesFeuilleU::Text1_LostFocus()
{
    if (!m_éditeur.aLeFocus)
        return;
    m_éditeur.aLeFocus = false;
    m_éditeur.montré = false;
    // L'éditeur quitté autrement que par Échap (Tab, une flèche, un clic ailleurs, une
    // commande) : ce qui y est tapé va dans la cellule notée, comme par Entrée, ou est refusé
    // avec son message, la cellule gardant ce qu'elle avait.
    FeuilleU& f = m_feuille;
    // Une saisie commencée dans les colonnes 0 à 5 va en colonne 1.
    const int ligne = f.LigneCourante;
    const int colonne = f.ColonneCouranteU < ColonneU::Composant ? int(ColonneU::Paroi) : f.ColonneCouranteU;
    const QString texte = TexteDeCellule(m_éditeur.texte, colonne);
    if (!f.grille.contient(ligne, colonne) || texte == f.texte(ligne, colonne))
        return;
    if (colonne == ColonneU::Paroi && DésignationEnDouble(f, ligne, texte)) {
        m_services.messages.information(MessageDésignationEnDouble(texte), IcôneMessage::Critique,
                                        QStringLiteral("Vestrane."));
        return;
    }
    m_éditeur.fondSaisie = true;
    QString refus;
    if (!ÉcritSaisieCellule(f, ligne, colonne, texte, &refus)) {
        MontreRefusSaisie(m_services.messages, refus);
        return;
    }
    // Un nombre changé : son bloc est calculé, la cellule de la personne restant où elle est.
    if (ChampCelluleU(f, ligne, colonne) && DébutDuBloc(f, ligne))
        RecalculeBlocDeLaLigne(f, m_services, ligne);
}
