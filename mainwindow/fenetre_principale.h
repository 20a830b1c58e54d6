#pragma once
// La fenêtre principale sans ses contrôles : le démarrage et la fin du programme, la
// remise à zéro d'un nouveau dessin, les valeurs par défaut, l'activation des commandes,
// l'annulation d'une commande, le déplacement de la vue, le bouton « Paramétrage », la
// minuterie, « Nouveau dessin », la demande de fermeture et « Quitter ».
//
// Elle tient l'étude et les messages par référence et garde l'état que la fenêtre Qt
// montre (`état`). Elle porte la session de l'éditeur du plan (`éditeur`), qu'elle change
// par ses opérations nommées, et réalise le port par lequel l'éditeur l'atteint
// (`PortÉditeur`). Les fenêtres qu'elle pilote et les commandes du fichier de dessin lui
// sont branchées par interfaces ; sans branchement, elle prend des réalisations qui ne
// montrent rien (fenêtres) ou qui le disent (fichier de dessin).

#include "core/impression_etude.h"
#include "editor/port_editeur.h"
#include "editor/session_editeur.h"
#include "heatloss/cotes_pres_des_murs.h"
#include "heatloss/plan_recalcule.h"
#include "identification/recalcul_pieces.h"
#include "mainwindow/commandes_fichier.h"
#include "mainwindow/dernier_site.h"
#include "mainwindow/etat_fenetre.h"
#include "mainwindow/fenetres_annexes.h"
#include "mainwindow/import_image.h"
#include "mainwindow/parametrage_general.h"
#include "mainwindow/reglages.h"
#include "mainwindow/suivi_modifications.h"

#include <QElapsedTimer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class Etude;
class Messages;
class SurfaceDessin;

class FenêtrePrincipale : public PortÉditeur {
public:
    FenêtrePrincipale(Etude& étude, Messages& messages);
    ~FenêtrePrincipale();
    FenêtrePrincipale(const FenêtrePrincipale&) = delete;
    FenêtrePrincipale& operator=(const FenêtrePrincipale&) = delete;

    Etude& étude;
    ÉtatFenêtrePrincipale état;
    SessionÉditeur éditeur;

    // --- Branchements (les objets branchés vivent plus longtemps que cette fenêtre) ---
    void brancheFichier(CommandesFichierDessin* fichier);
    void brancheAnnexes(FenêtresAnnexes* annexes);
    // Le canevas, que le nouveau dessin efface.
    void brancheCanevas(SurfaceDessin* canevas) { m_canevas = canevas; }
    // Appelé à chaque redessin complet du plan (`Redessine`), après celui de l'éditeur.
    void brancheRedessin(std::function<void()> redessin) { m_redessin = std::move(redessin); }
    // Largeur en twips d'un texte dans la police de la boîte flottante.
    void brancheMesureBoîte(std::function<double(const QString&)> mesure) { m_mesureBoîte = std::move(mesure); }
    // Horloge des sauvegardes automatiques, en millisecondes (monotone).
    void fixeHorloge(std::function<qint64()> horloge) { m_horloge = std::move(horloge); }
    // Le dialogue de fichier et la lecture des images de l'import d'une image de fond ;
    // sans eux, l'import passe par les fenêtres annexes.
    void brancheImportImage(DemandeFichier* dialogues, LectureTailleImage lecture)
    {
        m_dialoguesImage = dialogues;
        m_lectureImage = std::move(lecture);
    }

    CommandesFichierDessin& fichier() { return *m_fichier; }
    // L'étude telle qu'une impression la nomme : le dessin en cours (aucun tant qu'il n'a pas
    // de fichier), aujourd'hui.
    ÉtudeImprimée étudeImprimée() const;
    SurfaceDessin* canevas() const { return m_canevas; }
    // Le canevas effacé ; le plan s'y redessinera en entier au prochain redessin.
    void effaceCanevas();
    FenêtresAnnexes& annexes() { return *m_annexes; }

    // --- Démarrage et remise à zéro ---
    // Démarrage du programme : le plan vide, puis la suite de démarrage, l'ouverture du
    // dessin de la ligne de commande comprise.
    void démarre(const QString& ligneCommande);
    // La suite de démarrage ; `ligneCommande` n'est lue qu'au démarrage du programme
    // (`démarrageProgramme`), jamais pour un nouveau dessin.
    void Form_Load(const QString& ligneCommande, bool démarrageProgramme);
    // L'ouverture du dessin nommé sur la ligne de commande (rien quand elle est vide) ;
    // le dessin ouvert est tenu pour non modifié tant que ses pièces, recalculées à
    // l'ouverture, gardent les pertes qu'il portait (`dessinOuvert`).
    void ouvreDessinLigneCommande(const QString& ligneCommande);
    // Remise à zéro pour un nouveau dessin. Le plan doit avoir été vidé
    // (`IndiceObjetEnCours()` = 0) : elle ouvre l'emplacement du patron.
    void Init();
    // Les valeurs par défaut de « ParamétrageDépers.txt » dans la grille et les textes
    // partagés.
    void ValeursParDéfaut();

    // --- Activation des commandes, annulation, vue ---
    void GestionCommandesEteint(BoutonBarre bouton) override;
    void GestionCommandesAllume(int index);
    void GestionCommandesAllume() override { GestionCommandesAllume(0); }
    // Annulation de la commande en cours : la part de la fenêtre (boîte flottante cachée,
    // grille des propriétés vidée, drapeaux, texte de repos, barre rallumée) et celle de
    // l'éditeur (`SessionÉditeur::annuleCommande`). Rien pendant un traitement
    // (`EtatTraitement` à 1).
    void ArrêteCommande() override;
    // Amène le point du canevas (xm, ym) sous (x, y) en déplaçant les barres de
    // défilement ; refusé en entier (faux) quand une barre sortirait de ses bornes.
    bool DéplacementDessin(double xm, double ym, double x, double y)
    {
        return éditeur.DéplacementDessin(xm, ym, x, y);
    }
    void DessinDeCollecteur() override;
    // Une barre de défilement du canevas a changé (valeur dans les unités de la barre).
    void BarreDéfilementChangée(bool horizontale, int valeur);
    // Clic sur l'étiquette « Ortho (F8) » : le mode orthogonal change, l'étiquette le montre.
    void LabelOrtho_Click();

    // --- Type de chauffage ---
    // Clic sur « Plancher chauffant » (`Check1`) ou sur « Radiateur » (`Check2`), la case
    // telle que le clic la laisse. Les deux cases s'excluent : cocher l'une décoche
    // l'autre, décocher l'une coche l'autre. Puis `ChoisitTypeChauffage`.
    void Check1_Click(bool coché);
    void Check2_Click(bool coché);
    // Le type de chauffage choisi : les commandes du plancher chauffant (tube, tube dans
    // le local, collecteur, impression) s'allument tant qu'il est coché, le calcul des
    // boucles aussi quand le plan a une boucle ; les bitubes s'éteignent tant que
    // « Radiateur » est coché, comme les rallume la barre ; puis le plan est redessiné
    // (les tubes s'y montrent entiers sous le plancher chauffant).
    void ChoisitTypeChauffage(bool plancherChauffant);

    // --- Port de l'éditeur ---
    Messages& messages() override { return m_messages; }
    // Le texte de la boîte d'aide ; tant que le plan a une pièce et que le site n'est pas
    // choisi, une ligne de plus dit de le choisir (aucune perte ne se calcule sans lui).
    void écritAide(const QString& texte) override;
    // Le site vient de changer : la ligne qui dit de le choisir s'ôte du texte de la boîte
    // d'aide quand il l'est désormais, ou revient quand il ne l'est plus.
    void suitLeSiteDansLAide();
    // Ce que la boîte d'aide montre : le texte écrit, précédé, tant que l'aimant de
    // l'éditeur (ou la grille de pose d'un tube) est armé, de la ligne qui le dit (le clic
    // s'accroche, un angle ou une longueur tapés l'emportent) ; le texte seul quand la boîte
    // est ouverte à la saisie d'un angle.
    QString aideMontrée() const;
    void activeBouton(BoutonBarre bouton, bool actif) override { état.boutonsBarreActifs[bouton] = actif; }
    void montreBoutonPropriétés(bool visible) override { état.boutonPropriétésVisible = visible; }
    void montreBarrePartiesParoi(bool visible) override { état.barrePartiesParoiVisible = visible; }
    // Ce que la fenêtre montre du bouton « Propriétés » et de la barre des parties de paroi
    // à son côté : montrés par l'éditeur, et seulement tant que le bouton a un objet à
    // ouvrir, celui que décrit la grille des propriétés (jamais seuls au-dessus d'une grille
    // vide, ni ouvrant un autre objet que celui qu'elle montre).
    bool boutonPropriétésMontré() const
    {
        return état.boutonPropriétésVisible && éditeur.propriétésOntUnObjet();
    }
    bool barrePartiesParoiMontrée() const { return état.barrePartiesParoiVisible && boutonPropriétésMontré(); }
    void bornesBarrePartiesParoi(int maximum) override
    {
        état.barrePartiesParoiMaximum = maximum;
        état.barrePartiesParoiValeur = 1;
    }
    // La barre des parties de paroi mise sur la partie n par l'utilisateur.
    void HScroll1_Change(int n);
    void déverrouilleAide(bool ouverte) override { état.aideModifiable = ouverte; }
    std::optional<double> surfaceMenuiserie(const QString& désignation) const override;
    int nombreTypesBaies() const override;
    QSizeF tailleÉtiquette(const QString& texte) const override;
    // Taille en twips d'un texte dans la police de l'étiquette de mesure du canevas.
    void brancheMesureÉtiquette(std::function<QSizeF(const QString&)> mesure) { m_mesureÉtiquette = std::move(mesure); }
    double largeurTexteBoîte(const QString& texte) const override;
    DéfautsParamétrage défautsParamétrage() const override;
    DistancesPose distancesPose() const override;
    ChoixDialoguePièce choixDialoguePièce() const override;
    void montreDialogueParoi(int k) override;
    void montreDialoguePièce(int k) override;
    void ProprietesSurface(int k) override;
    void Redessine() override;
    // La fin d'un geste sur l'éditeur : les pertes des pièces remises à jour
    // (`pertesÀJour`).
    void gesteFini() override { pertesÀJour(); }
    TypeChauffage typeChauffage() const override;
    void montreVidéoAide() override;
    void CalculPlancher() override;
    void montreRoseDesVents() override;
    void ImportImage() override;
    int matièreTubeParamétrage() const override;
    std::optional<QString> refusCalculBoucle(int k) const override;

    // --- Bouton « Propriétés » ---
    // La fenêtre qui convient à l'objet sélectionné : la fenêtre de saisie pour un texte,
    // le dialogue des tubes pour un tube, le dialogue des parois pour un mur ou une
    // cloison, le dialogue des pièces pour une surface ; puis la commande en cours est
    // annulée et plus rien n'est choisi (`SessionÉditeur::Command4_Click`).
    void Command4_Click();

    // --- Paramétrage ---
    // Bouton « Paramétrage » : la fenêtre de paramétrage, montrant ce que le paramétrage
    // général tient maintenant (un autre programme a pu l'écrire), puis la boîte d'aide et
    // les distances d'installation relues.
    void Command3_Click();
    // « Valider » de la fenêtre de paramétrage (et sa case de fermeture) : contrôle les
    // valeurs de l'étude, écrit dans le paramétrage général ce que la personne a changé
    // depuis l'ouverture de la fenêtre (`àLOuverture`), puis annule la commande en cours.
    void ValideParamétrage(const Paramétrage& àLOuverture);
    // --- Dernier site ---
    // Fermeture de la fenêtre des déperditions ou de celle du site : « Dideveraviva.ini »
    // reçoit le site, s'il a changé depuis que l'étude l'a pris (du fichier ou du dessin
    // ouvert), et le compteur des démarrages (dernier_site.h).
    void écritDernierSite();
    // Les distances d'installation en mètres et le rayon de courbure en unités du plan.
    void LitDistancesInstallation();
    // Les entrées du double flux de la liste de ventilation du dialogue des pièces disent
    // la récupération que le calcul des pertes prend (celle que montre le paramétrage) ;
    // chaque pièce garde sa ventilation, qu'elle tient par sa place dans la liste. Vrai
    // quand les entrées ont changé.
    bool ÉcritRécupérationVentilations();

    // --- Fichier de dessin ---
    // Boutons `Command2(0..3)` : « Charger un dessin », « Enregistrer », « Nouveau
    // dessin », « Enregistrer sous ».
    void Command2_Click(BoutonFichier bouton);
    // « Nouveau dessin » : la question d'enregistrement quand le dessin a changé, puis
    // l'étude vidée (par les commandes du fichier de dessin, sinon par `RemetANeuf`).
    void NouveauDessin();
    // Étude vidée, feuilles des déperditions remises en page, suite de démarrage relancée
    // sans la ligne de commande ; aucune question.
    void RemetANeuf();
    // Premier pas commun des boutons de fichier : grille des propriétés vidée, commande
    // en cours annulée, sélection oubliée.
    void PremièreÉtapeFichier();
    // Les valeurs du paramétrage du dessin qui vient d'être lu, remplacées faute d'être
    // acceptées par leur ligne : nommées par le message de l'ouverture (`dessinOuvert`).
    void retientParamétrageRemplacé(const QStringList& lignes) { m_paramétrageRemplacé = lignes; }
    // Le dessin a-t-il changé depuis son ouverture, son enregistrement ou sa création ?
    bool dessinModifié() const;
    // Le dessin a-t-il du travail que son fichier n'a pas ? (modifié, et pas vidé de tous ses
    // traits) : sa sauvegarde automatique est alors gardée quand il est laissé.
    bool travailNonEnregistré() const;
    // L'étude telle qu'elle est devient la référence (après un chargement réussi par
    // exemple).
    void marqueDessinEnregistré();

    // --- Pertes de chaleur ---
    // La fenêtre des déperditions sur la pièce sélectionnée (la première pièce du plan
    // quand aucune ne l'est), avec les valeurs tirées de ses enregistrements, comme le
    // bouton du dialogue des pièces l'ouvrira : refusée, avec un message, sans pièce ou
    // quand la température de la pièce n'est pas entre 0 et 30 °C. Vrai quand la fenêtre a
    // été montrée.
    bool EstimationPertes();
    // Recalcule toutes les pièces, chacune avec ses valeurs ; rend les avertissements. Le
    // plan tel qu'il est devient celui que les pertes décrivent (rien n'est retenu pendant
    // un remplissage, où le calcul ne se fait pas).
    QStringList RecalculeToutesPièces();
    // La perte qu'une pièce garde (ses données, la grille des propriétés, tout fichier
    // écrit) se tire du plan : quand le plan a changé depuis le dernier recalcul de toutes
    // les pièces (un mur tracé, effacé, déplacé, copié, tourné, coupé ou prolongé, un
    // dialogue des parois validé, une pièce effacée, un dessin ouvert…), toutes les pièces
    // sont recalculées, et la grille des propriétés remontre la pièce qu'elle montrait avec
    // ses chiffres nouveaux ; sinon rien. Appelé à la fin de chaque geste sur l'éditeur, à
    // l'ouverture d'un dessin et avant chaque écriture d'un fichier du dessin. Un recalcul
    // qui ne change aucun chiffre ne rend pas le dessin modifié.
    void pertesÀJour();
    // Des types du projet viennent d'être remplacés par ceux, de même nom, de la
    // bibliothèque (le plan les nomme déjà sous leur nouveau texte) : toutes les pièces sont
    // recalculées, même quand le plan n'a pas changé (un plancher se tient par sa place dans
    // la liste, une baie dont seule la surface change garde son texte), et la grille des
    // propriétés remontre la pièce ou le mur qu'elle montrait avec ses chiffres nouveaux.
    void typesDuProjetRemplacés();
    // Les recalculs des pièces sur l'étude, la grille des propriétés et les messages.
    RecalculPièces recalculs();

    // --- Menu de la grille des propriétés (menu_grille.cpp) ---
    // Le clic droit sur la grille : la pièce qu'elle montre est retenue pour le menu qui
    // s'ouvre, puis la commande en cours s'annule comme par Échap (grille vidée, plus rien
    // de choisi).
    void FlexGrid1_ClicDroit();
    // Le menu de la grille refermé, une action choisie ou non : la pièce retenue est
    // oubliée ; quand la grille ne la montre plus (le menu refermé sans choix), elle est
    // choisie de nouveau, comme par un clic en elle, et la grille la montre.
    void MenuGrilleFermé();
    // La pièce dont la grille montre la feuille (l'objet choisi, une surface) ; 0 quand
    // elle n'en montre aucune.
    int PièceMontréeDansLaGrille() const;
    // Une action du menu sur la pièce que la grille montrait au clic droit (celle qu'elle
    // montre, pour un menu ouvert sans clic droit) : la pièce est choisie de nouveau, comme
    // par un clic en elle, avant l'action, qui agit donc sur elle, et encore après, pour
    // que la grille la montre avec ce que l'action a changé. Sans pièce, l'action seule.
    void SurLaPièceDuMenu(const std::function<void()>& action);

    // --- Minuterie et fin ---
    // Un tic de la minuterie : la sauvegarde automatique quand plus de 60 s ont passé.
    void Timer1_Timer();
    // Demande de fermeture de la fenêtre : vrai quand le programme doit finir.
    bool Form_QueryUnload();
    // « Quitter » : la demande de fermeture, puis la sauvegarde automatique ; vrai quand le
    // programme doit finir.
    bool Command5_Click();
    // La question et les fermetures communes à la case de fermeture et à « Quitter » : vrai
    // quand le programme doit finir.
    bool demandeFin();

private:
    enum class Suite { Continuer, Renoncer };
    // La question d'enregistrement avant de perdre un dessin modifié, et l'enregistrement
    // sur « Oui » ; rien n'est demandé d'un dessin inchangé.
    Suite proposeEnregistrement();
    // Le dessin de la ligne de commande lu, sans plus (rien quand elle est vide).
    void litDessinLigneCommande(const QString& ligneCommande);
    // Un dessin vient d'être ouvert (ou vidé) : tel qu'il a été lu, il devient la référence
    // des modifications, puis ses pertes sont remises à jour ; des pertes qui changent le
    // rendent modifié, des pertes inchangées non.
    void dessinOuvert();
    // Le paramétrage est chargé de ses fichiers au premier besoin (création de la
    // fenêtre de paramétrage), une seule fois.
    void assureParamétrage();
    // Le paramétrage de l'étude suit le paramétrage général qu'un autre programme a changé
    // (parametrage_general.h) : la récupération du double flux comprise. Un dessin qui
    // n'avait pas changé reste tel : ce changement n'est pas celui de la personne.
    void suitLeParamétrageGénéral(const std::function<void()>& geste);
    qint64 maintenant() const;

    Messages& m_messages;
    CommandesFichierDessin* m_fichier = nullptr;
    FenêtresAnnexes* m_annexes = nullptr;
    std::unique_ptr<CommandesFichierDessin> m_fichierAbsent;
    std::unique_ptr<FenêtresAnnexes> m_annexesVides;
    SurfaceDessin* m_canevas = nullptr;
    std::function<void()> m_redessin;
    std::function<double(const QString&)> m_mesureBoîte;
    std::function<QSizeF(const QString&)> m_mesureÉtiquette;
    std::function<qint64()> m_horloge;
    DemandeFichier* m_dialoguesImage = nullptr;
    LectureTailleImage m_lectureImage;
    QElapsedTimer m_chrono;
    SuiviModifications m_suivi;
    // Le plan tel que le dernier recalcul de toutes les pièces l'a vu.
    PlanRecalculé m_planRecalculé;
    bool m_paramétrageChargé = false;
    // Le paramétrage général tel que ce programme l'a lu ou écrit, et ce que la personne y a
    // changé qui n'a pas pu être écrit : la fin du programme l'écrit, et rien d'autre.
    ParamétrageGénéral m_paramétrageGénéral;
    // « Dideveraviva.ini » tel que ce programme l'a lu ou écrit, et le site que l'étude a pris.
    DernierSitePartagé m_dernierSite;
    // Ce que l'ouverture du dessin a remplacé dans son paramétrage, à nommer.
    QStringList m_paramétrageRemplacé;
    // La pièce que la grille des propriétés montrait au clic droit qui a ouvert son menu.
    std::optional<int> m_pièceDuMenu;
    // La dernière feuille de pièce écrite, pour ne pas la refaire à chaque mouvement de
    // la souris dans la même pièce inchangée.
    struct FeuillePièceMontrée {
        int pièce = 0;
        QString enregistrement, données, contour;
        QStringList site;
    } m_feuillePièce;
};

// Textes de la boîte d'aide (celui qui suit l'annulation d'une commande est `AideRepos`
// de l'éditeur).
namespace TextesAide {
QString NouveauDessin();  // « Pour commencer, tracer la périphérie… »
QString Paramétrage();    // après la fenêtre de paramétrage
QString Collecteur();     // pose d'un collecteur
QString SiteÀChoisir();   // une pièce et pas de site : « Site de l'étude… »
} // namespace TextesAide

namespace TextesPertesChaleur {
// « Estimation des pertes de chaleur… » sur une pièce dont aucun côté n'est sur un mur ;
// `près` : ses côtés passent près des murs sans être sur eux, à cet écart ;
// `coinAccrochéAilleurs` : un coin de ces côtés est au bout d'un autre mur, où l'aimant le
// reposerait.
QString PièceSansMur(const QString& nom, const std::optional<ÉcartAuxMurs>& près = std::nullopt,
                     bool coinAccrochéAilleurs = false);
} // namespace TextesPertesChaleur

// Titre de la fenêtre principale.
QString TitreProgramme();
