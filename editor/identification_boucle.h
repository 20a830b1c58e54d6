#pragma once
// L'identification d'une boucle de chauffage, sans fenêtre : ce que montre et fait le
// dialogue des tubes pour le tube qu'on vient de terminer ou qu'on a choisi. Chaque tube
// est une boucle ; son enregistrement (`ObjetBoucle`) est « <nom>-<diamètre>-<matériau>- »
// (core/enregistrement_boucle.h), que le calcul des boucles lit ensuite.
//
// - À l'ouverture, un tube déjà identifié montre son nom, son diamètre et son matériau ;
//   un tube sans enregistrement propose le nom d'une boucle nouvelle (`NomNouvelleBoucle`),
//   le matériau du paramétrage et le diamètre « Automatique ». La longueur posée du tube,
//   coudes compris, est donnée en mètres ; un tube qui ne se pose pas comme il est tracé
//   n'en montre aucune (« non calculable »), jamais une longueur négative. Quand le calcul
//   des boucles refusera le tube, le dialogue le dit avec les mots du calcul.
// - Changer de matériau remet le diamètre à « Automatique » ; un clic sur le diamètre (et
//   seulement sur lui) le fait avancer sur le cycle du matériau.
// - Seul « Valider la boucle » écrit l'enregistrement, et seulement dans le tube pour
//   lequel le dialogue a été ouvert, s'il est toujours dans le plan tel qu'il était. Un nom
//   qui contient « - » (le séparateur des champs) est refusé avec un message. Le nombre de
//   boucles du dessin (`NombreBoucles`) compte les tubes qui ont un enregistrement : il
//   augmente quand un tube reçoit son premier enregistrement et diminue quand un tube
//   identifié est supprimé.
// - « Supprimer la boucle » demande confirmation, puis efface le tube du plan.
// - Fermer le dialogue autrement n'écrit rien.

#include <QString>
#include <QStringList>

class Messages;
class ModèlePlan;
class SessionÉditeur;

// Le nom d'une boucle nouvelle, tube tracé ou tube copié : « Boucle <n> », n le nombre de
// boucles du dessin plus un, ou le premier nombre après lui dont aucun tube du plan ne porte
// déjà le nom (une boucle effacée avant la dernière, qui a fait baisser le compte) : une
// boucle est la sienne, jamais deux du même nom.
QString NomNouvelleBoucle(const ModèlePlan& plan);

// Le diamètre qui suit `diamètre` sur le cycle du matériau (0 « Polyéthylène avec BAO. »,
// 1 « Cuivre nu. », 2 « Cuivre gainé. », 3 « Acier noir. ») : « Automatique », puis les
// deux dimensions du matériau, puis de nouveau « Automatique ». Un diamètre qui n'est pas
// sur le cycle, ou un matériau hors de 0 à 3, reste tel qu'il est.
QString DiamètreSuivant(int matériau, const QString& diamètre);

class IdentificationBoucle {
public:
    static const QString Automatique; // « Automatique »

    explicit IdentificationBoucle(SessionÉditeur& session);

    // Ouverture pour le tube k (`ObjetSélectionné`) : le bouton « Propriétés » caché, les
    // contrôles remplis.
    void ouvre(int k);

    // Le tube pour lequel le dialogue est ouvert (`IndiceBoucle`).
    int IndiceBoucle() const { return m_indice; }
    // Les matériaux de la liste (`Combo1`), dans l'ordre des indices.
    QStringList matériaux() const;

    // Ce que montrent les contrôles : le nom (`Text1(0)`), le diamètre (`Text1(1)`), la
    // position du matériau dans la liste (`Combo1`, −1 : aucun), la longueur mesurée
    // (`Label2`, « 12.345 m. », ou « non calculable ») et ce qui fera refuser la boucle par
    // le calcul des boucles (vide quand il la prend).
    QString nom;
    QString diamètre;
    int matériau = -1;
    QString longueur;
    QString refus;

    // L'utilisateur choisit le matériau i : le diamètre devient « Automatique ».
    void changeMatériau(int i);
    // Un clic sur le diamètre : le diamètre suivant du matériau.
    void cliqueDiamètre();

    // « Valider la boucle ». Vrai quand le dialogue doit se cacher : l'enregistrement est
    // écrit, ou le tube n'est plus dans le plan (dit par un message). Faux, avec un
    // message, quand la saisie est refusée : le dialogue reste ouvert.
    bool valide();
    // « Supprimer la boucle » : la question, puis le tube effacé du plan. Vrai quand il
    // l'est (le dialogue se cache) ; faux quand l'utilisateur renonce.
    bool supprime();
    // Le tube a été supprimé par le dialogue depuis son ouverture.
    bool tubeSupprimé() const { return m_supprimé; }

    // Les messages de la session (ceux des boîtes du dialogue aussi).
    Messages& messages() const;

    // Messages.
    static QString MessageTiret();
    static QString MessageSansMatériau();
    static QString MessageTubeDisparu();
    static QString QuestionSuppression(const QString& nom);
    static QString Titre(); // « Vestrane. »

private:
    bool estLeTubeOuvert() const;

    SessionÉditeur& m_session;
    int m_indice = 0;
    // Le tube tel qu'il était à l'ouverture : son emplacement a-t-il changé d'objet ?
    QString m_x1, m_y1, m_x2, m_y2;
    bool m_supprimé = false;
};
