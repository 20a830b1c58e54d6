#pragma once
// L'identification d'une pièce, sans fenêtre : ce que fait le dialogue des pièces
// (« Identification du local : ») sur les enregistrements d'une surface fermée.
//
// - `ouvre` : la lecture des enregistrements de la pièce dans l'état du dialogue (à chaque
//   montrée du dialogue, et au retour d'une fenêtre qu'il a ouverte et qui a pu changer
//   la pièce) ;
// - les changements des boîtes et des listes : l'enregistrement de la pièce ou ses données
//   suivent, et la pièce est recalculée ;
// - `valide` : « Valider » ; les quatre enregistrements écrits ;
// - `ferme` : Échap et la case de fermeture, qui annulent : la pièce redevient ce qu'elle
//   était à la montrée du dialogue, ses chiffres partout aussi.
//
// Le dialogue montre la pièce telle qu'elle est : le plancher et le plafond que nomme sa
// composition, son type de plancher chauffant ; aucun quand elle n'en a pas (ou que la
// liste du projet ne l'a pas), ce que la liste dit elle-même, jamais celui d'une autre
// pièce ou d'une autre place de la liste.
//
// Les enregistrements vont dans le fichier de dessin : une valeur qui casserait leurs
// champs (« - » ou « £ » là où ils séparent, indice de liste sans choix, distance de
// 10 m ou plus) n'y entre jamais. Un changement en cours de frappe qui en porterait une
// laisse l'enregistrement tel qu'il était ; la validation la refuse avec un message qui
// nomme la boîte. Le « - » d'un nom est gardé en tiret demi-cadratin (`NomEnregistré`).
//
// La fenêtre et la fenêtre principale sont atteintes par `PortPièce`.

#include "identification/etat_piece.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

class Grille;
class Messages;
class ModèlePlan;
class ÉtudeDéperditions;
struct ListeChoix;
struct Paramétrage;
struct ValeursPièce;
struct ÉtudeIdentification;

// Ce que le dialogue des pièces demande à ce qui l'entoure. Chaque méthode a un défaut
// sans effet.
class PortPièce {
public:
    virtual ~PortPièce() = default;
    // La case « Plancher chauffant » de la fenêtre principale.
    virtual bool plancherChauffant() const { return false; }
    // Le bouton « Propriétés » de la fenêtre principale.
    virtual void montreBoutonPropriétés(bool visible) { (void)visible; }
    // Supprime la surface k du plan (le canevas reprend le focus, la commande s'arrête).
    virtual void supprimeSurface(int k) { (void)k; }
    // Redessin du plan.
    virtual void Redessine() {}
    // La pièce sélectionnée montrée avec sa grille de pose, le côté `côté` marqué.
    virtual void AfficheCôtéAlignement(int côté) { (void)côté; }
    // La fenêtre des déperditions, modale, sur la pièce sélectionnée.
    virtual void montreDéperditions() {}
    // La fenêtre des types de plancher chauffant, modale.
    virtual void montreTypesPlancher() {}
    // Le sélecteur du coefficient b, modal : le coefficient choisi (quatre caractères),
    // rien quand il est fermé sans choix.
    virtual std::optional<QString> choisitCoefficientB(bool plafond)
    {
        (void)plafond;
        return std::nullopt;
    }
};

// Les boîtes « Text1 » du dialogue, par leur indice.
enum class BoîtePièce { Nom = 0, Pas = 1, Distance = 2, SurfaceChauffante = 3, Surface = 4, Volume = 5,
                        Température = 6, Pertes = 7 };

// Les boîtes du dialogue qui montrent une valeur tirée d'ailleurs : elle ne se tape pas,
// toujours (les surfaces et le volume, qui viennent du plan), ou selon la pièce (le débit
// d'air que la ventilation choisie donne, la perte calculée d'une pièce sur des murs).
enum class ValeurMontrée { SurfaceChauffante, Surface, Volume, SurfacePlancher, SurfacePlafond, DébitAir, Pertes };

// Issue d'une validation.
enum class IssueValidation {
    Refusée,  // un message a été montré, le dialogue reste ouvert, rien n'est écrit
    Cachée,   // l'objet n'est pas une pièce : le dialogue se cache, rien n'est écrit
    Faite,    // les quatre enregistrements écrits, le dialogue se cache
    // Échap ou la case de fermeture : le dialogue se cache, la pièce redevient telle qu'à la
    // montrée du dialogue.
    Annulée,
};

// Ce que la dernière validation refusée demandait : la boîte qui reçoit le focus.
enum class RefusValidation { Aucun, TypePlancher, Pertes, Valeur };

class ÉditionPièce {
public:
    ÉditionPièce(ModèlePlan& plan, ÉtudeDéperditions& déperditions, ÉtudeIdentification& identification,
                 ListeChoix& typesPlancher, const Paramétrage& paramétrage, Grille& propriétés, Messages& messages,
                 PortPièce& port);

    const ÉtatPièce& état() const { return m_état; }
    // Les messages du dialogue (refus d'une saisie).
    Messages& messages() const { return m_messages; }
    const ValeursPièce& valeurs() const;
    // Le site de l'étude est-il choisi ? Sans lui, aucune perte ne se calcule.
    bool siteChoisi() const;
    // Les entrées montrées par les listes des planchers et des plafonds : celles des
    // parois du projet, ou la seule entrée qui dit qu'il n'y en a aucune.
    QStringList entréesPlancher() const;
    QStringList entréesPlafond() const;
    // Les types de pièce (« Désignation » de la grille des locaux du paramétrage, les
    // désignations blanches écartées) et leur ligne dans cette grille.
    QStringList typesPièce() const;
    const ListeChoix& perméabilités() const;
    const ListeChoix& ventilations() const;
    // Les types de plancher chauffant que montre la liste du dialogue : ceux de l'étude,
    // puis, choisi, le type de la pièce quand il n'en est plus (`typePlancherGardé`) ; aucun
    // de choisi pour une pièce qui n'en a pas (`sansTypePlancher`).
    ListeChoix typesPlancher() const;
    // Ce que la liste des types de plancher chauffant dit quand elle n'en montre aucun de
    // choisi (son texte d'invite, sa bulle) ; vide quand elle en montre un.
    QString inviteTypePlancher() const;
    QString bulleSansTypePlancher() const;
    // De même pour la liste des planchers (`plafond` faux) ou des plafonds : la pièce n'en
    // a pas, ou celui que sa composition nomme n'est pas dans la liste du projet.
    QString inviteCatégorie(bool plafond) const;
    QString bulleCatégorie(bool plafond) const;
    // Ce qui ne compte pas dans les pertes de la pièce, tel que son dernier recalcul le dit
    // (un côté sur aucun mur, un mur sans type…) : le dialogue le rappelle sans message.
    QStringList avertissements() const;
    // La ligne du dialogue qui les rappelle : « À revoir : » et la première phrase de
    // l'avertissement, jusqu'à son « : » ; quand il y en a plusieurs, « À revoir (3) : » puis
    // la première phrase de chacun sur sa ligne, ou des trois premiers et combien d'autres ;
    // vide quand rien.
    QString rappel() const;

    // Ouverture sur la surface `ObjetSélectionné` : ses enregistrements lus dans l'état,
    // puis la pièce recalculée. Faux quand l'objet n'est pas une pièce qu'on peut ouvrir ;
    // un enregistrement endommagé (nombre de côtés, côté d'alignement…) le dit par un
    // message. `RemplissageEnCours` vaut 0 à la sortie, quelle qu'elle soit.
    bool ouvre();
    // La montrée du dialogue : les quatre enregistrements de la pièce retenus tels qu'ils
    // sont (ce que `ferme` remet), puis `ouvre`.
    bool commence();

    // --- Changements de l'utilisateur ---
    // Nom tapé (« Combo6 » Change) : l'enregistrement suit, pas de recalcul.
    void tapeNom(const QString& texte);
    // Type de pièce choisi (« Combo6 » Click) : nom et température du type. Une température
    // que ce choix remplace par une autre est dite (`avisTempérature`).
    void choisitTypePièce(int position);
    // Ce que le dialogue dit sous la température quand le dernier choix dans la liste des
    // noms l'a remplacée : l'ancienne, la nouvelle et le nom choisi ; vide sinon, et dès
    // qu'une température est tapée ou que le dialogue se rouvre.
    const QString& avisTempérature() const { return m_avisTempérature; }
    // Ce que le dialogue dit sous le volume quand la feuille des pertes ne compte pas toute
    // l'aire dessinée de la pièce (une autre pièce dont l'intérieur recouvre le sien, un
    // placard tracé dans elle, en compte une part) : la surface et le volume comptés, et qui
    // compte le reste (`MessagesPièce::SurfaceComptée`) ; vide quand la feuille compte ce
    // que les boîtes montrent.
    const QString& noteSurface() const { return m_noteSurface; }
    // Catégorie de plancher ou de plafond choisie (« Combo3 » Click).
    void choisitPlancher(int position);
    void choisitPlafond(int position);
    void choisitPerméabilité(int position);
    void choisitVentilation(int position);
    // Type de plancher chauffant choisi (« Combo1 » Click) ; la dernière position, quand
    // la pièce garde un type qui n'est plus dans la liste de l'étude, est ce type.
    void choisitTypePlancher(int position);
    // Une boîte « Text1 » changée. La température, changée à chaque frappe, ne recalcule que
    // la pièce.
    void changeBoîte(BoîtePièce boîte, const QString& texte);
    // La température entière, à la fin de sa saisie (Entrée, Tab, un clic ailleurs) : la
    // pièce recalculée, et les pièces en face de ses cloisons de Tau 0, dont la perte vers
    // elle dépend de sa température.
    void valideTempérature(const QString& texte);
    // Entrée dans une boîte « Text1 » : la ligne « Pas grille (m) » des propriétés ; le pas
    // vérifié dans la plage de sa boîte (`ChampsPièce::PasPose`) et mis à deux décimales ;
    // la distance du côté retenue.
    void entrée(BoîtePièce boîte);
    // Tau du plancher ou du plafond tapé : ramené à 1.00 au-dessus de 1, à 0.05 sous 0.
    void changeTauPlancher(const QString& texte);
    void changeTauPlafond(const QString& texte);
    // Le Tau du plancher ou du plafond que la nature de la paroi choisie fixe (sa boîte
    // verrouillée) ne se tape pas : le refus de ce qu'on y tape, qui nomme la boîte, dit
    // pourquoi (sur sa première ligne) et ce qu'il faut choisir à la place (la paroi de la
    // liste qui convient, ou comment l'ajouter au projet depuis la bibliothèque générale des
    // parois quand il n'en a aucune) ; vide quand la boîte prend un Tau.
    QString refusTauFixé(bool plafond) const;
    // Une valeur montrée que la boîte ne prend pas : le refus de ce qu'on y tape, qui nomme
    // la boîte, dit pourquoi (sur sa première ligne) et ce qu'il faut faire à la place (pour
    // le débit, l'entrée en saisie manuelle de la liste des ventilations, par son texte
    // exact ; pour la perte, ce qui la fait et la seule pièce dont la perte se tape) ; vide
    // quand la boîte prend ce qu'on tape (ventilation en saisie manuelle, pièce sur aucun
    // mur).
    QString refusValeurMontrée(ValeurMontrée valeur) const;
    void changeDébitAir(const QString& texte);
    void changePonts(const QString& texte);
    // Côté d'alignement choisi à la barre.
    void changeCôtéAlignement(int côté);

    // --- Boutons ---
    // « Supprimer la surface » : demande Oui/Non ; vrai quand la surface est supprimée (le
    // dialogue se ferme alors).
    bool supprime();
    // « Pour Estimer les pertes de chaleur. » : la température vérifiée (0 à 30 °C), puis
    // la fenêtre des déperditions ; au retour la pièce est relue. Faux sur refus.
    bool ouvreDéperditions();
    // « Pour créer un type de plancher. » : la fenêtre des types de plancher, puis la pièce
    // relue.
    // Avant l'une ou l'autre fenêtre, ce que le dialogue montre est écrit dans les
    // enregistrements de la pièce (`retientSaisies`) : ce qu'on y a tapé revient à la
    // relecture.
    void ouvreTypesPlancher();
    // « Choix » du plancher ou du plafond : le sélecteur du coefficient b.
    void choisitCoefficientB(bool plafond);

    // « Valider » ; `actif` : le dialogue est la fenêtre active
    // (la fin du programme valide sans elle, et ne demande pas alors le type de plancher).
    IssueValidation valide(bool actif);
    // Échap et la case de fermeture : le dialogue se ferme sans rien changer (`Annulée`) ;
    // tout ce qui a changé depuis sa montrée est défait : les quatre enregistrements de la
    // pièce (nom, température, plancher, plafond, types…), les choix courants des listes
    // du dialogue ; la pièce est relue et recalculée sans message, ses chiffres revenant
    // partout (feuille des déperditions, grille des propriétés) à ceux de la montrée. Ce
    // qu'une fenêtre ouverte depuis le dialogue a gardé elle-même (le site, les types de
    // plancher de l'étude) reste. `Cachée` quand l'objet n'est pas une pièce.
    IssueValidation ferme();
    RefusValidation dernierRefus() const { return m_refus; }
    // Le champ dont la dernière validation a refusé la valeur (son nom, comme le dit
    // `ChampsPièce`) ; vide quand le refus n'est pas celui d'une valeur.
    const QString& champRefusé() const { return m_champRefusé; }
    // La valeur que le dialogue tient et que la boîte de son champ refuserait si on la
    // tapait (un nombre illisible que le dessin garde, pas encore corrigé) : le message de
    // ce refus, qui nomme le champ, dont `champ` reçoit le nom ; vide quand il n'y en a pas.
    // La validation la refuse ; Échap et la case de fermeture laissent alors la pièce telle
    // qu'elle est.
    QString valeurRefusée(QString* champ = nullptr) const;

private:
    ValeursPièce& v();
    // Le plancher et le plafond choisis : l'entrée de la liste, ou le type hors des listes
    // du projet que la pièce garde (`ÉtatPièce::plancherHorsListe`).
    QString catégoriePlancher() const;
    QString catégoriePlafond() const;
    // Le type de plancher chauffant choisi pour la pièce (le type gardé, s'il y en a un).
    QString typePlancherChoisi() const;
    bool estPièce(int k) const;
    void appliquePlancher(bool recalcul);
    void appliquePlafond(bool recalcul);
    // La pièce recalculée ; avec `voisinesDesCloisons`, les pièces en face de ses cloisons
    // de Tau 0 aussi (heatloss/moteur_deperditions.h), dont la perte vers elle suit sa
    // température : quand elle vient d'être lue ou choisie entière ; les autres changements
    // du dialogue ne la touchent pas.
    void recalcule(bool voisinesDesCloisons = false);
    void changeTempérature(const QString& texte, bool voisines);
    // Les textes des listes choisies dans les valeurs que lit le calcul.
    void synchronise();
    // L'enregistrement refait depuis l'état ; faux (rien d'écrit) quand une valeur
    // casserait ses champs.
    bool reconstruit();
    std::optional<QString> enregistrement(QString* refus = nullptr) const;
    std::optional<QString> donnéesPièce(QString* refus = nullptr) const;
    void écritDonnéesPièce();
    // Les compositions du plancher et du plafond, leur partie 1 celle que montre le
    // dialogue ; rien (et `refus` dit pourquoi) quand une valeur porte « £ ».
    std::optional<std::pair<QString, QString>> compositions(QString* refus = nullptr) const;
    // Avant une fenêtre ouverte du dialogue, après laquelle la pièce est relue : ce que le
    // dialogue montre passe dans les quatre enregistrements.
    void retientSaisies();
    void remplaceChamp(int champ, int position);
    void écritDansFeuille();
    // La ligne « Pas grille (m) » de la grille des propriétés prend le pas de la pièce.
    void écritPasDansPropriétés();
    void refusOuverture(const QString& raison);
    // La validation ; `ditLesRefus` : un refus est dit par son message.
    IssueValidation validation(bool actif, bool ditLesRefus);

    ModèlePlan& m_plan;
    ÉtudeDéperditions& m_déperditions;
    ÉtudeIdentification& m_identification;
    ListeChoix& m_typesPlancher;
    const Paramétrage& m_paramétrage;
    Grille& m_propriétés;
    Messages& m_messages;
    PortPièce& m_port;
    ÉtatPièce m_état;
    RefusValidation m_refus = RefusValidation::Aucun;
    QString m_champRefusé;
    // Les enregistrements de la pièce à la montrée du dialogue (`commence`), les choix
    // courants des listes avant elle et ce que le recalcul de l'ouverture a dit de la pièce.
    struct EnregistrementsPièce {
        int pièce = 0;
        QString pièceTexte, données, plancher, plafond;
        int perméabilité = -1, ventilation = -1;
        QStringList typesPlancher;
        int typePlancher = -1;
        std::optional<QStringList> avertissementsMontrés, avertissementsDeLaPièce;
    };
    std::optional<EnregistrementsPièce> m_àLaMontrée;
    // La relecture de l'annulation ne montre aucun message.
    bool m_relectureMuette = false;
    QString m_avisTempérature;
    QString m_noteSurface;
};

namespace MessagesPièce {
inline const QString Titre = QStringLiteral("Vestrane.");
inline const QString TitreTempérature = QStringLiteral(" Vestrane");
inline const QString TypePlancher = QStringLiteral("Sélectionner une catégorie de plancher.");
// Le refus d'une perte laissée vide dans une pièce sur aucun mur, à la saisie comme par
// « Valider » : la règle de sa boîte (`ChampsPièce::Pertes`).
QString Pertes();
inline const QString Température = QStringLiteral("La température ambiante, entre 0 et 30°C doit être saisie.");
// La fin du refus d'un pas que la pièce portait hors de la plage de sa boîte.
inline const QString PasRetenu = QStringLiteral("La valeur retenue est de 0.20 m.");
inline const QString Suppression = QStringLiteral("Attention, effacement irréversible.\nSupprimer la surface ?");
// La température que le choix d'un nom dans la liste vient de remplacer : « Température de
// « Chambre » : 18 °C au lieu de 20 °C. »
QString TempératureDuNom(const QString& nom, const QString& avant, const QString& après);
// La surface et le volume que la feuille des pertes compte (« 13.59 », « 33.98 »), sans les
// aires `aires` (« 0.81 ») que les pièces `pièces` comptent : « Sur sa feuille : 13.59 m² et
// 33.98 m³, sans les 0.81 m² de la pièce « Placard », comptés par elle. »
QString SurfaceComptée(const QString& surface, const QString& volume, const QStringList& pièces,
                       const QStringList& aires);
} // namespace MessagesPièce
