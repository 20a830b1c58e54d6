#pragma once
// La fenêtre des déperditions sans ses contrôles : ce que font son chargement, chaque
// activation, sa fermeture, la molette et le redimensionnement, et l'édition en place de
// la feuille — quelle cellule reçoit la boîte flottante `Text1` ou la liste flottante
// `Combo1`, ce que font les touches de la boîte, où la cellule courante passe, et ce que
// fait un choix dans la liste (site, étanchéité, ventilation, paroi).
//
// Elle tient la feuille, le recueil et les valeurs de la pièce par référence, et garde
// l'état que la fenêtre Qt montre (onglet, boîte, liste). Le site (listes et choix des
// lignes 2 à 4, validation de l'altitude et de la température extérieure) et l'écriture de
// « Dideveraviva.ini » lui sont branchés.
//
// Quand la feuille montre une pièce du plan (la surface sélectionnée), elle ne montre que ce
// qu'elle calcule (heatloss/feuille_piece.h) : sa température et sa perméabilité changent la
// pièce elle-même, sa surface, son volume et ses lignes de perte ne prennent aucune saisie,
// et l'aide de chaque ligne dit où sa valeur se change.

#include "core/codes_evenements.h"
#include "core/couleurs.h"
#include "core/demande.h"
#include "core/grille.h"
#include "core/ouverture_editeur.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class Messages;
class ModèlePlan;
class ÉtudeDéperditions;
struct Paramétrage;
struct ValeursPièce;

// Couleurs propres aux cellules, que l'édition teste : une cellule « sans saisie »
// (valeur calculée : la boîte ne s'y pose pas, la recherche passe à droite) et une cellule
// « de saisie ». La teinte sans saisie est celle du fond de la feuille (les infobulles),
// posée comme couleur propre de la cellule ; les cellules sans couleur propre gardent la
// couleur du fond de la feuille.
namespace CouleursFeuille {
inline constexpr Couleur SansSaisie = RVB(0xFF, 0xFF, 0xE1);
inline constexpr Couleur Saisie = Couleurs::SystèmeFenêtre;
} // namespace CouleursFeuille

// Ce que la fenêtre demande au reste du programme. Le site (listes et choix des lignes 2 à
// 4, validations de l'altitude et de la température extérieure) passe par les règles du
// site (site.h, meteo.h) ; une fonction donnée ici les remplace (essais).
struct ServicesDéperditions {
    // Réécrit « Dideveraviva.ini » (fermeture de la fenêtre). Défaut : rien.
    std::function<void()> écritDernierSite;
    // La distance à la mer demandée pour un département côtier. Défaut : pas de réponse
    // (pas de correction côtière).
    Demande<QString>* distanceMer = nullptr;
    // Entrées de la liste d'une ligne du site : 2 les régions, 3 les départements de la
    // région, 4 les communes du département. Faux (un message dit pourquoi) quand il n'y a
    // pas de liste.
    std::function<bool(int ligne, QStringList& entrées)> listeSite;
    // Choix dans la liste de la ligne du site courante (2, 3 ou 4).
    std::function<void(const QString& choix)> choixSite;
    // Validation de l'altitude (ligne 5) et de la température extérieure (ligne 6) tapées.
    // Faux quand la valeur est refusée (un message l'a dit, rien n'a changé).
    std::function<bool(const QString& texte)> valideAltitude;
    std::function<bool(const QString& texte)> valideTempérature;
    // Toutes les pièces du plan recalculées, chacune avec ses propres valeurs, quand la
    // température extérieure corrigée change. Défaut : rien (seul le local l'est).
    std::function<void()> recalculeToutesPièces;
};

// Largeurs et hauteurs de la fenêtre (twips) selon la règle du redimensionnement : la
// largeur suit les colonnes de la grille de l'onglet montré, seule la hauteur est libre.
struct TailleFenêtreDéperditions {
    int largeurGrille = 0;
    int largeurOnglets = 0;
    int largeurFenêtre = 0;
    int hauteurGrille = 0;
    int hauteurOnglets = 0;
};

class FenêtreDéperditions {
public:
    FenêtreDéperditions(ModèlePlan& plan, ÉtudeDéperditions& déperditions, const Paramétrage& paramétrage,
                        ValeursPièce& valeurs, Messages& messages, ServicesDéperditions services = {});

    // La grille des propriétés de la fenêtre principale, que le recalcul met à jour.
    void brancheGrillePropriétés(Grille* grille) { m_propriétés = grille; }

    // --- État montré ---
    struct Boîte {
        bool visible = false;
        QString texte;
        int ligne = 14, colonne = 5; // cellule sur laquelle elle est posée
        bool focus = false;
        // Ouverte sur la valeur de la cellule (choisie : une touche la remplace), ou sur le
        // caractère tapé sur la feuille.
        OuvertureÉditeur ouverture;
    };
    struct Liste {
        bool visible = false;
        QStringList entrées;
        int choix = -1;
        int ligne = 0, colonne = 0; // cellule pour laquelle elle est ouverte
        bool focus = false;
        // Chaque ouverture a son numéro : la liste qui s'ouvre prend le clavier.
        int ouverture = 0;
    };
    int onglet() const { return m_onglet; }
    const Boîte& boîte() const { return m_boîte; }
    const Liste& liste() const { return m_liste; }
    // La grille de l'onglet montré : la feuille (0) ou le recueil (1).
    Grille& grilleCourante();
    // Le texte tapé dans la boîte.
    void fixeTexteBoîte(const QString& t) { m_boîte.texte = t; }
    // La feuille montre-t-elle une pièce du plan (la surface sélectionnée) ?
    bool montrePièce() const;
    // L'aide de la ligne `ligne` de la feuille, et celle de sa cellule courante (rien sur le
    // recueil) : ce que prend une ligne de la pièce, ou où se change la valeur d'une ligne
    // qui ne prend pas de saisie.
    QString aideLigne(int ligne) const;
    QString aide() const;

    // --- Vie de la fenêtre ---
    void chargement();
    // Chaque fois que la fenêtre devient active : en-tête des parois, surface, volume et
    // température de la pièce dans les lignes 12 à 14, recalcul de la pièce.
    void activation();
    // Demande de fermeture : « Dideveraviva.ini » est écrit ; la fenêtre est seulement cachée.
    void fermeture();
    void changeOnglet(int onglet);
    // Un cran de molette sur la feuille : signe +1 en s'éloignant de soi, −1 vers soi.
    void molette(int signe);
    TailleFenêtreDéperditions taille(int hauteurFenêtre);

    // --- Édition en place (la grille a déjà pris la cellule cliquée comme courante) ---
    // Les lignes d'en-tête (`EstLigneEntête`) ne s'éditent pas : un clic n'y ouvre rien.
    void clicCellule(int grille);
    void changementCellule(int grille);
    // La cellule courante quitte la ligne `ligneQuittée` : ce qui est tapé dans la boîte
    // ouverte sur elle y va d'abord, comme par `quitteBoîte`, puis la boîte se cache ; elle
    // reste sur les lignes à liste (site, étanchéité).
    void quitteCellule(int grille, int ligneQuittée);
    void défilement(int grille);
    void clicBoîte();
    void toucheBoîte(CodeTouche touche);
    // La boîte quittée sans Entrée, flèche ni Échap (Tab, Majuscule + Tab, un clic sur une
    // autre cellule ou un autre contrôle, la fenêtre fermée) : ce qui y est tapé va dans la
    // ligne courante comme par Entrée, et la pièce est recalculée ; refusé, le message le
    // dit et la ligne garde sa valeur. La boîte se ferme, la cellule courante ne bouge pas
    // ici (Tab mène ensuite la feuille à sa cellule suivante).
    void quitteBoîte();
    // Un caractère tapé sur la feuille elle-même (la boîte cachée, après un message par
    // exemple) : la boîte s'ouvre sur la cellule courante avec ce caractère, là où un clic
    // l'ouvrirait ; rien sur une ligne à liste du site, un en-tête ou une cellule sans
    // saisie.
    void frappeFeuille(const QString& caractère);
    // Choix de l'entrée `position` de la liste, pour la cellule où elle a été ouverte (même
    // quand la cellule courante a bougé depuis).
    void choixListe(int position);
    // La liste quittée sans choix (Échap, Tab) : elle se cache, rien ne change.
    void échappeListe();
    // La fenêtre qu'on ferme : la boîte ouverte se cache sans que rien de ce qui y est tapé
    // ne compte, la liste se cache sans choix.
    void abandonneÉdition();

    // Recherches de la cellule suivante de la grille montrée.
    void RechercheCelluleSuivanteDroite();
    void RechercheCelluleSuivanteGauche();
    void RechercheCelluleSuivanteHaut();
    void RechercheCelluleSuivanteBas();

    // Recalcul de la pièce sélectionnée (rien pendant un remplissage).
    void recalcule();

    // Titre des messages de la feuille.
    static QString Titre() { return QStringLiteral("Vestrane"); }

private:
    void PositionText1();
    void PositionCombo1();
    // Remplit la liste et y choisit l'entrée `valeur`, celle que la cellule tient (la
    // première quand elle n'y est pas), sans que ce choix compte.
    void ouvreListe(const QStringList& entrées, const QString& valeur = {});
    // La liste de la perméabilité à l'air sur la ligne 8, l'entrée de la pièce choisie quand
    // la feuille en montre une.
    void ouvreListeÉtanchéité();
    // La ligne prend-elle une saisie ? Toutes, sauf celles d'une pièce que la feuille ne fait
    // que calculer.
    bool prendSaisie(int ligne) const;
    void ouvreListeSite(int ligne);
    void montreBoîteSur(int ligne, int colonne);
    // La boîte ouverte sur la cellule courante avec ce texte, le focus dedans : la valeur de
    // la cellule, choisie, ou le caractère qui l'ouvre (`frappe`).
    void ouvreBoîte(const QString& texte, bool frappe = false);
    void choixÉtanchéité(int position, const QString& choix);
    void choixVentilation(int ligne, int position, const QString& choix);
    void choixParoi(int ligne, int position, const QString& choix);
    // La valeur tapée pour une ligne ; faux quand elle est refusée (un message l'a dit, la
    // ligne est inchangée, la boîte rouverte sur elle).
    bool valideLigne(int ligne, const QString& texte);
    // Ce qui est tapé dans la boîte ouverte sur la ligne `ligne`, quittée : gardé ou refusé
    // (`quitteBoîte`), la boîte fermée.
    void gardeBoîte(int ligne);
    // Les services des règles du site : messages, distance à la mer, recalcul de la pièce.
    struct ServicesSite servicesSite();
    void rechercheHaut(bool suiteBas);
    QString pourcentageRécupération() const;

    ModèlePlan& m_plan;
    ÉtudeDéperditions& m_déperditions;
    const Paramétrage& m_paramétrage;
    ValeursPièce& m_valeurs;
    Messages& m_messages;
    ServicesDéperditions m_services;
    Grille* m_propriétés = nullptr;

    int m_onglet = 0;
    Boîte m_boîte;
    Liste m_liste;
    // Sans question de distance à la mer branchée : aucune réponse.
    std::unique_ptr<Demande<QString>> m_sansDistance;
    // Lignes du recueil offertes par la liste des parois, dans l'ordre de la liste.
    QList<int> m_paroisOffertes;
};
