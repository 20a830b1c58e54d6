#pragma once
// L'état du dialogue des parois, sans fenêtre : ce que montrent ses contrôles (type de
// paroi choisi, trois hauteurs, Tau, grille des baies, onglets des parties, légende et
// aide) et ses traitements : l'ouverture pour le mur `ObjetSélectionné`, la lecture de
// son enregistrement, l'enregistrement de la partie montrée (`EnregistreMursInter`), le
// changement d'onglet, la saisie des hauteurs, de Tau et des nombres de baies, et la
// fermeture (`Form_QueryUnload`) qui écrit `ObjetParoi` et `ObjetBaies`, recalcule toutes
// les pièces et donne au trait le genre du type de sa première partie. La fenêtre
// (identification/ui/dialogue_paroi.h) montre cet état et lui passe chaque geste.
//
// La liste des types de parois (`Combo1`) et la grille des baies (`FeuilleBaiesParoi`)
// sont celles des parois du projet (heatloss/etude_deperditions.h) : elles survivent au
// dialogue et d'autres fenêtres les remplissent.
//
// Le nombre de parties d'un mur se lit dans son enregistrement même (le nombre de « £ »),
// jamais dans la taille de la grille des baies du moment : un mur enregistré avec une
// grille d'une autre taille se relit tel qu'il a été écrit, et se réécrit à la taille
// commune de la grille et de ses parties.

#include "core/couleurs.h"
#include "core/saisie_nombre.h"
#include "walls/feuille_u.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <utility>

class Grille;
class Messages;
class ModèlePlan;
struct ListeChoix;
struct ParoisDuProjet;
class ÉtudeDéperditions;

// Ce que le dialogue des parois demande au reste du programme. Chaque méthode, sauf les
// messages, a un défaut sans effet.
class ServicesParoi {
public:
    virtual ~ServicesParoi() = default;
    virtual Messages& messages() = 0;
    // La hauteur sous plafond par défaut du paramétrage (`DéfautHauteurPlafond`).
    virtual QString défautHauteurPlafond() const { return {}; }
    // Le Tau que le paramétrage donne à un mur nouveau de la nature « Mur Ext. » ou
    // « Mur Int. » (`DéfautTauMurExt`, `DéfautTauMurInt`) ; vide : celui de la nature.
    virtual QString défautTau(const QString& nature) const
    {
        (void)nature;
        return {};
    }
    // La feuille des coefficients U, modale, dans le mode donné.
    virtual void montreBibliothèque(ModeBibliothèque mode) { (void)mode; }
    // Le calcul des pertes de toutes les pièces, chacune avec ses propres valeurs ; la
    // sélection est rendue telle qu'elle était.
    virtual void recalculeToutesPièces() {}
    // Le trait k redessiné avec la plume de sélection de sa famille.
    virtual void SélectionTrait(int k) { (void)k; }
    // Le bouton « Propriétés » et la barre des parties de paroi de la fenêtre principale
    // cachés.
    virtual void cacheCommandesParoi() {}
    // La boîte d'aide de la fenêtre principale (`LabelMessage`) montre l'aide du mur k, celle
    // qu'écrit sa sélection sur le plan (et non l'enregistrement de sa partie).
    virtual void montreAideParoi(int k) { (void)k; }
    // Marque sur le canevas le point du mur k que la boîte de hauteur `boîte` décrit
    // (0 départ, 1 milieu, 2 arrivée).
    virtual void marquePointParoi(int k, int boîte) { (void)k, (void)boîte; }
    // La bibliothèque des ponts thermiques, modale ; la référence du pont retenu par
    // « Valider », vide quand elle est fermée autrement.
    virtual QString choisitPontThermique() { return {}; }
};

namespace TextesParoi {
QString Légende(const QString& longueur); // « Identification de la paroi (Longueur = … m) : »
QString LégendeInitiale();                // « Identification de la paroi : »
QString AideEnBasPage();                  // les six lignes de l'aide
QString AideBaies();                      // clic dans la grille des baies
// Un nombre tapé dans la grille des baies, qui ne prend que les clics : pourquoi il n'y
// entre pas, et les clics qui changent le nombre.
QString RefusNombreBaiesTapé();
QString AideHauteur(int boîte);           // focus d'une boîte de hauteur
QString AideTau();                        // focus de la boîte de Tau
QString LégendeOnglet(int i, int nombre); // « Partie 1 » … (quatre blancs devant le
                                          // premier au-delà de quatre onglets)
QString ParoiEndommagée(int k);           // enregistrement qui ne se lit pas
// Le projet n'a aucun type de la nature du mur (« Mur Int. » pour une cloison, « Mur Ext. »
// pour un mur extérieur) : ce que l'aide du dialogue en dit (le mur reste sans type, comment
// en ajouter un), et ce que la liste des types montre, vide.
QString AucunTypeDuGenre(const QString& nature);
QString ListeSansTypeDuGenre(const QString& nature);
// Le trait vient de changer de genre (touche Tab) : sa première partie prend le type `type`
// de son nouveau genre et son Tau.
QString GenreChangé(const QString& nature, const QString& type, const QString& tau);
// Le type `type` choisi pour la première partie est de la nature `nature`, de l'autre genre
// que le trait : à la validation, le trait prend ce genre ; son Tau est maintenant `tau`, et
// ce que le mur compte entre deux pièces et le long d'une seule.
QString GenreÀLaValidation(const QString& nature, const QString& type, const QString& tau);
// Le type de la partie montrée n'est plus dans la liste du projet (retiré de la bibliothèque
// du projet) : ce que l'aide en dit (le mur le garde), et ce que la liste montre.
QString TypeGardé(const QString& type);
QString ListeTypeGardé(const QString& type);
} // namespace TextesParoi

class ÉtatParoi {
public:
    // Le recueil des parois est relu dans la part des déperditions à chaque usage : un
    // dessin relu remplace ses grilles.
    ÉtatParoi(ModèlePlan& plan, ÉtudeDéperditions& déperditions, ServicesParoi& services);

    // --- Ce que montrent les contrôles ---
    std::array<QString, 3> hauteurs; // `Text1(0..2)` : départ, milieu, arrivée (m)
    QString tau = QStringLiteral("1.00"); // `Text2`
    QString légende;                  // `Frame2`
    QString aide;                     // `Text3`
    int nombreOnglets = 1;            // `SSTab1`
    int onglet = 0;                   // onglet montré
    // `PartiesParoi` : la partie de chaque onglet ("" : pas enregistrée depuis l'ouverture).
    std::array<QString, 5> PartiesParoi;

    ListeChoix& typesParoi();          // `Combo1`
    Grille& baies();                   // `FeuilleBaiesParoi`
    const Grille& baies() const;
    QString typeChoisi() const;
    // Le type que la partie enregistre : le type choisi, rien quand la liste ne montre que
    // l'invite à charger la bibliothèque (le projet n'a pas encore de type de paroi), ni
    // quand aucun type n'est choisi ; le type que la partie garde quand la liste ne l'offre
    // plus (`typeGardé`).
    QString typeEnregistré() const;
    // Le type de la partie montrée, quand la liste du projet ne l'offre plus (il a été retiré
    // de la bibliothèque du projet) : la partie le garde, par son nom, tant que la personne
    // n'en choisit pas un autre ; la liste n'en montre alors aucun. Vide sinon.
    const QString& typeGardé() const { return m_typeGardé; }
    // La nature du genre du trait (« Mur Ext. » pour un mur extérieur, « Mur Int. » pour
    // une cloison) ; rien pour un autre objet.
    QString natureDuMur() const;
    // Ce que le dialogue dit en tête de son aide, et ce que la liste montre quand aucun type
    // n'y est choisi : le projet n'a aucun type du genre du mur (le mur reste sans type, et
    // comment en ajouter un), le trait a changé de genre depuis son enregistrement, ou le
    // type choisi pour sa première partie est de l'autre genre (une cloison en blocs entre la
    // maison et le garage devient un mur extérieur à la validation, son Tau 1.00) ; rien
    // sinon.
    QString avis() const;
    QString avisListe() const;
    // Le mur en cours d'identification (dialogue ouvert), −1 quand aucun.
    int murÉdité() const { return m_murÉdité; }

    // --- Ouverture ---
    // `Initialisation`, à la création du dialogue : premier type, mise en page de la
    // grille, hauteurs par défaut ; la feuille des coefficients U quand aucun type de
    // paroi n'est chargé.
    void Initialisation(Couleur couleurInterface, Couleur couleurSaisie);
    // L'ouverture pour le mur `ObjetSélectionné` (activation du dialogue). Faux, rien
    // n'étant ouvert, quand la sélection n'est pas un emplacement du plan. Pour le mur dont
    // Tab vient de changer le genre (`MurChangéDeGenre`, remis à 0), la première partie
    // prend le type par défaut et le Tau de son nouveau genre.
    bool ouvre();
    // Type par défaut du genre du trait (« Mur Ext. » Tau 1.00, « Mur Int. » Tau 0.00) : le
    // premier type du projet de sa nature. Quand le projet n'en a aucun, aucun type n'est
    // choisi (jamais le type d'une autre nature que le mur précédent a laissé choisi : il
    // changerait le genre du trait à la fermeture) et un mur nouveau prend le Tau de son
    // genre ; l'invite à charger la bibliothèque reste choisie tant que le projet n'a aucun
    // type.
    void TypeParDéfaut();
    // Légende du cadre : la longueur du trait.
    void écritLégende();
    // Longueur du trait en m, telle que la légende l'écrit (arrondie au cm).
    double longueurMur() const;

    // --- Parties ---
    // `EnregistreMursInter` : la partie montrée dans `PartiesParoi(onglet)`.
    void EnregistreMursInter();
    // Un autre onglet : la partie qu'on quitte est enregistrée, puis celle de l'onglet
    // choisi remplit les contrôles.
    void montreOnglet(int t);

    // --- Saisies ---
    // Clic sur le type i de la liste : la partie est enregistrée ; un type d'une autre
    // nature que le précédent y met le Tau de sa nature (1.00 pour un mur extérieur, 0.00
    // pour un mur intérieur). C'est le seul geste qui donne au trait un type d'une autre
    // nature que son genre, et donc l'autre genre à la fermeture.
    void choisitType(int i);
    // Les nombres arrivent lus par la règle des saisies (heatloss/champs_paroi.h) :
    // la fenêtre ne passe que ce que le champ accepte, écrit avec le point.
    // Boîte de hauteur i changée (la fenêtre redessine) ou validée : la hauteur au masque
    // « #0.00 », la moyenne ou les deux bouts qui en découlent, la partie enregistrée.
    void changeHauteur(int i, const QString& texte) { hauteurs.at(std::size_t(i)) = SaisieNormalisée(texte); }
    void valideHauteur(int i);
    // Boîte de hauteur i qui prend le focus : aide et marque sur le plan.
    void focusHauteur(int i);
    // Boîte de Tau : changement (la partie enregistrée, sauf au retour du sélecteur),
    // validation (au masque « 0.00 »), focus.
    void changeTau(const QString& texte);
    void valideTau();
    void focusTau();
    // Grille des baies : appui d'un bouton sur la ligne courante, que la fenêtre met sous le
    // pointeur d'abord (gauche : une baie de plus ; autre : une de moins, jamais sous 0) ;
    // clic (aide, curseur hors de l'en-tête et de la désignation). Vrai quand un nombre a
    // changé.
    bool appuiBaie(bool gauche);
    void clicBaies();

    // --- Sous-fenêtres ---
    // « Choix » : la partie est enregistrée avant le sélecteur de Tau.
    void avantSélecteurTau();
    // Retour du sélecteur : quand un coefficient a été choisi (`EtatTraitement` à 2), la
    // partie montrée est relue avec le nouveau Tau et enregistrée, et la boîte d'aide de la
    // fenêtre principale remontre l'aide du mur ; sinon rien ne change.
    void retourSélecteurTau();
    // Les boutons des bibliothèques : la feuille des coefficients U, puis la partie
    // montrée garde ce qu'elle montrait : son type, repris par son nom dans la liste, ou
    // gardé quand la liste ne l'offre plus (`typeGardé`) ; quand aucun n'était choisi, le
    // type par défaut du genre du trait, que la bibliothèque vient peut-être d'ajouter au
    // projet. Un type que la bibliothèque a
    // remplacé par celui de même nom (`ParoisDuProjet::typesRemplacés`) est remplacé dans
    // les parties ouvertes et dans le type montré.
    void bibliothèque(ModeBibliothèque mode);

    // --- Fermeture ---
    // Une valeur d'une partie du mur que sa boîte refuserait si on la tapait (une hauteur
    // nulle, un Tau de 19.5 que le dessin garde) : la partie qui la tient (son onglet), la
    // boîte (0 à 2 les hauteurs, 3 Tau) et le refus de la saisie, qui nomme le champ. La
    // partie montrée se lit dans ses boîtes, les autres dans leur enregistrement ; rien
    // quand chaque valeur se taperait telle quelle. « Valider » refuse alors le mur.
    struct ValeurRefusée {
        int onglet = 0;
        int boîte = 0;
        QString refus;
    };
    std::optional<ValeurRefusée> valeurRefusée() const;
    // `Form_QueryUnload` : vrai quand elle a tout fait (le dialogue se cache) ; faux sans
    // sélection (le dialogue se décharge).
    bool Form_QueryUnload();
    // Échap et la case de fermeture : ce que la personne a changé depuis l'ouverture est
    // défait. Le mur qui n'avait pas d'enregistrement à l'ouverture (un mur qu'on vient de
    // tracer), ou dont Tab venait de changer le genre, est enregistré tel que le dialogue le
    // montrait en s'ouvrant (son type, ses hauteurs, son Tau, ses parties), comme « Valider »
    // l'aurait fait alors : aucun mur ne reste sans identification. Un autre mur garde son
    // enregistrement et les pertes des pièces restent celles d'avant, sans recalcul ; la
    // liste des types et la grille des baies reprennent ce qu'elles montraient avant
    // l'ouverture. Ce qu'une bibliothèque ouverte du dialogue a gardé elle-même reste.
    void annule();
    // Fin du programme : la fermeture seulement pour un mur en cours d'identification.
    void fermeSiOuvert();

private:
    // Tant que le projet n'a aucun type de paroi (la bibliothèque refermée sans choix, un
    // dessin qui n'en tient pas), la liste garde l'invite à charger la bibliothèque,
    // choisie : chaque ouverture du dialogue rouvre alors la bibliothèque.
    void gardeInvite();
    // Les nombres d'un mur sans enregistrement : « 0 » pour chaque type de baie ; le nombre
    // qu'une ligne sans type tient encore du mur précédent (le « 0 » que sa fermeture y met)
    // est effacé, une cellule blanche reste telle quelle.
    void nombresDUnMurNeuf();
    // Remplit les contrôles d'une partie ; `zéros` met « 0 » dans le nombre vide d'un type.
    void montrePartie(const QString& partie, bool zéros);
    void choisitTypeSansEnregistrer(const QString& texte);
    // Le texte de la partie montrée, à la taille commune des parties du mur.
    QString textePartie() const;
    // Une partie ramenée à `cellules` cellules : les lignes qui lui manquent prennent les
    // désignations et constructions de la grille, avec un nombre « 0 ».
    QString partieÀLaTaille(const QString& partie, int cellules) const;
    int cellulesGrille() const;
    const Grille& recueil() const;
    // La nature (« Mur Ext. », « Mur Int. »…) du type de paroi dont c'est le texte ; rien
    // pour un texte qui n'est pas celui d'un type du projet.
    QString natureDuType(const QString& texte) const;
    // L'entrée de la liste du premier type du projet de cette nature ; −1 quand aucune.
    int premierTypeDeLaNature(const QString& nature) const;
    // Le Tau d'un mur nouveau de la nature donnée : celui du paramétrage quand c'est un Tau,
    // sinon 1.00 pour un mur extérieur, 0.00 pour un mur intérieur ; rien pour une autre
    // nature.
    QString tauParDéfaut(const QString& nature) const;
    bool estEmplacement(int k) const;

    // Le choix de la liste des types et les nombres de la grille des baies (la désignation
    // et le nombre de chaque ligne).
    struct ChoixMontrés {
        QStringList entrées;
        int sélection = -1;
        QString type;      // le type enregistré qu'ils montrent
        QString typeGardé;
        QList<std::pair<QString, QString>> nombres;
    };
    ChoixMontrés choixMontrés() const;
    // Les choix remis : la sélection même quand la liste n'a pas changé, sinon le type par son
    // nom ; chaque nombre sur la ligne de sa désignation (« 0 » pour un type de baie venu
    // depuis).
    void remetChoix(const ChoixMontrés& c);
    // Le mur tel que le dialogue le montrait à son ouverture, et ce qu'il trouvait avant elle.
    struct ÀLOuverture {
        int mur = -1;
        bool àÉcrire = false; // sans enregistrement, ou Tab venait de changer son genre
        std::array<QString, 5> parties;
        int onglets = 1;
        int cellulesLues = 0;
        std::array<QString, 3> hauteurs;
        QString tau;
        ChoixMontrés montrés, avant;
    };
    std::optional<ÀLOuverture> m_ouverture;

    ModèlePlan& m_plan;
    ÉtudeDéperditions& m_déperditions;
    ParoisDuProjet& m_parois;
    ServicesParoi& m_services;
    Couleur m_couleurSaisie = 0xFFFFFF;
    int m_murÉdité = -1;
    // Cellules par partie de l'enregistrement lu (0 : aucun) : le mur se réécrit à la plus
    // grande de cette taille et de celle de la grille.
    int m_cellulesLues = 0;
    // La feuille des coefficients U vient d'être montrée par `Initialisation`.
    bool m_bibliothèqueMontrée = false;
    QString m_typeGardé;
    // Le dialogue s'est ouvert sur un trait dont Tab venait de changer le genre
    // (`MurChangéDeGenre`) : sa première partie a pris le type par défaut et le Tau de son
    // nouveau genre, ce que l'aide dit jusqu'à ce que la personne choisisse un type.
    bool m_genreChangé = false;
};
