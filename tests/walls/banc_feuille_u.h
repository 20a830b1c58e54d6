#pragma once
// Banc d'essai de la feuille des coefficients U : une feuille, des messages scriptés, des
// passages qui notent ce qui leur est demandé, les drapeaux partagés.

#include "core/drapeaux_traitement.h"
#include "core/messages.h"
#include "walls/bibliotheque_parois.h"
#include "walls/bibliotheque_projet.h"
#include "walls/calcul_fenetre.h"
#include "walls/feuille_u.h"
#include "walls/liste_feuille_u.h"
#include "walls/services_feuille_u.h"
#include "walls/types_paroi.h"

#include <QStringList>

class PassagesNotés : public PassagesFeuilleU {
public:
    void montreCondensation(FeuilleU& f) override
    {
        appels << QStringLiteral("condensation");
        blocCondensation = {f.LigneDébutBloc, f.LigneFinBloc};
    }
    void montreSaisieFenêtre(FeuilleU& f) override
    {
        appels << QStringLiteral("saisie fenêtre");
        ligneSaisieFenêtre = f.LigneCourante;
    }
    void donneFocusFeuille() override { appels << QStringLiteral("focus"); }
    // Les types choisis pour le projet, relus du fichier que la feuille a écrit pour lui.
    void rechargeListesProjet(const QString& chemin) override
    {
        appels << QStringLiteral("listes projet");
        choisis = FeuilleU();
        MessagesMuets muets;
        LitBibliothèqueParois(choisis, chemin, muets);
    }
    void transfèreVersProjet(FeuilleU& f) override
    {
        appels << QStringLiteral("transfert");
        transférée = f.grille;
    }
    // La bibliothèque du projet : celle qu'a laissée le dernier transfert (le projet la tient).
    bool litBibliothèqueProjet(FeuilleU& f) override
    {
        appels << QStringLiteral("bibliothèque projet");
        RemplitFeuilleDuProjet(f, projet);
        return true;
    }
    void montreSélecteur(SélecteurFeuilleU s, FeuilleU& f) override
    {
        sélecteurs << s;
        ligneSélecteur = f.grille.ligneCourante();
    }
    void fermeCatalogueComposants() override { ++fermeturesComposants; }

    QStringList appels;
    QList<SélecteurFeuilleU> sélecteurs;
    int ligneSélecteur = -1;
    int fermeturesComposants = 0;
    std::pair<int, int> blocCondensation{-1, -1};
    int ligneSaisieFenêtre = -1;
    // La feuille du dernier transfert vers le projet.
    Grille transférée;
    // Les types choisis du dernier rechargement des listes du projet.
    FeuilleU choisis;
    // La bibliothèque du projet (sans lignes de titre).
    Grille projet{0, FeuilleU::Colonnes, 0, 0};
};

// La ligne de type d'un nouveau bloc : deux lignes vides sous la dernière ligne remplie de
// la feuille.
inline int LigneNouveauBloc(const FeuilleU& f)
{
    int dernière = FeuilleU::LignesFixes;
    for (int r = FeuilleU::LignesFixes; r < f.lignes(); ++r)
        for (int c = 0; c < FeuilleU::Colonnes; ++c)
            if (!f.texte(r, c).isEmpty())
                dernière = r;
    return dernière + 3;
}

struct BancFeuilleU {
    FeuilleU feuille;
    MessagesScriptés messages;
    PassagesNotés passages;
    DrapeauxTraitement drapeaux;
    ServicesFeuilleU services{messages, passages, drapeaux};

    // La cellule (ligne, colonne) devient courante, comme un clic de l'utilisateur.
    void clic(int ligne, int colonne)
    {
        feuille.grille.fixeCellule(ligne, colonne);
        feuille.LigneCourante = ligne;
        feuille.ColonneCouranteU = colonne;
    }

    // Choisit la nature dans la liste ouverte sur la cellule de type de `ligne`.
    void poseBloc(int ligne, TypeParoi type)
    {
        clic(ligne, ColonneU::Paroi);
        Combo3_Click(feuille, services, TextesTypesParoi().first(), TexteTypeParoi(type));
    }

    // Écrit une couche : composant, épaisseur, conductivité, données du matériau.
    void couche(int ligne, const QString& composant, const QString& d, const QString& lambda,
                const QString& données = QString())
    {
        feuille.fixeTexte(ligne, ColonneU::Composant, composant);
        feuille.fixeTexte(ligne, ColonneU::Épaisseur, d);
        feuille.fixeTexte(ligne, ColonneU::Conductivité, lambda);
        feuille.fixeTexte(ligne, ColonneU::Données, données);
    }
};

// Un bloc de fenêtre posé en ligne 3 (ses 20 lignes, résultat en ligne 20), avec le cas
// courant : Af 0.40, Uf 1.80, Ag 1.20, Ug 1.10, lg 4.40, ψg 0.06.
struct BancBlocFenêtre : BancFeuilleU {
    BancBlocFenêtre()
    {
        poseBloc(3, TypeParoi::FenêtrePorte);
        valeur(0, "1.80");
        valeur(1, "0.40");
        valeur(2, "1.10");
        valeur(3, "1.20");
        valeur(4, "0.06");
        valeur(5, "4.40");
    }
    void valeur(int relative, const QString& v) { feuille.fixeTexte(3 + relative, ColonneU::RésistanceSuperficielle, v); }
    void libellé(int relative, const QString& l) { feuille.fixeTexte(3 + relative, ColonneU::Composant, l); }
    void calcule(const QString& tampon = QString())
    {
        clic(3, ColonneU::RésistanceSuperficielle);
        feuille.LigneDébutBloc = 3;
        CalculFenêtre(feuille, tampon);
    }
    QString résultat(int colonne) const { return feuille.texte(20, colonne); }
};
