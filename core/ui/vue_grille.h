#pragma once
// Vue d'une grille : dessine une `Grille` qu'elle ne possède pas (la grille appartient
// à l'étude ou à la fenêtre ; la vue ne fait que la montrer et y noter la cellule
// courante, la sélection, la ligne du haut et la colonne de gauche).
//
// - Lignes et colonnes fixes en tête, qui restent en place pendant le défilement ;
//   largeurs et hauteurs en twips (15 twips par pixel), 0 pour une ligne ou une
//   colonne cachée.
// - Police, alignement et couleurs de chaque cellule d'après son format ; les cellules
//   fusionnées (`Grille::étendue`) dessinées d'un seul tenant.
// - Défilement par lignes et colonnes entières (`ligneHaut`, `colonneGauche` de la
//   grille) ; barres de défilement selon `barresDéfilement`.
// - Après un changement de la grille, la fenêtre appelle `rafraîchit` ; tant que
//   `Grille::redessin` est faux, la vue garde l'image d'avant et ne redessine rien.
// - Souris : un appui gauche sur une cellule non fixe la rend courante (Maj : étend la
//   sélection), un appui droit aussi avant d'être signalé (`appuiDroit`) : ce qu'ouvre le
//   bouton droit vise la cellule pointée. La grille ne défile pas sous un clic (le second
//   clic d'un double clic tombe sur la même cellule) ; le relâchement qui finit un double
//   clic n'est pas un clic de plus. Clic, double clic, appuis, survol et touches sont
//   signalés. La touche Menu et Majuscule + F10 sont le bouton droit sur la cellule
//   courante.
// - La molette ne fait rien par défaut (elle passe au parent) : les fenêtres qui font
//   défiler leur grille à la molette s'abonnent à ses événements (sous_classement.h)
//   ou demandent le défilement ordinaire par `fixeDéfilementMolette`.
// - Un nombre n'est jamais coupé : une colonne qui montre des nombres est au moins de sa
//   largeur et s'élargit, à l'écran seulement, au plus large nombre qu'elle montre (la
//   largeur gardée dans la grille ne change pas). Une colonne peut aussi s'élargir au plus
//   long de ses textes (`fixeColonneAjustéeAuTexte`), pour les noms, ceux des cellules
//   fusionnées qui finissent sur elle compris (la colonne donne à leur étendue la place de
//   leur texte). Les colonnes
//   qui ont de la place en trop la cèdent pour que la grille tienne dans la vue : sans
//   défilement horizontal, tout ce qui dépasse (la place de la barre verticale) ; avec
//   lui, ce que les colonnes élargies ont ajouté. Chacune garde la place de ses textes,
//   sauf celle qu'une colonne ajustée au texte a prise pour les cellules fusionnées qui
//   finissent sur elle : elle la cède, ces textes se coupant.
//   Une colonne cachée, ou de quelques pixels (plus étroite que les marges d'un texte, où
//   une feuille garde des données qu'elle ne montre pas), ne s'élargit jamais.
// - Un texte n'est jamais coupé à son début : un texte plus large que sa cellule (une
//   longue désignation, un long nom de région) s'écrit coupé à sa fin, « … » compris,
//   quel que soit son alignement, et son infobulle le montre entier au survol de la
//   cellule. Les autres cellules gardent l'infobulle de la vue. Deux cellules d'une
//   colonne qui se liraient de la même façon ainsi coupées (deux types de baies qui ne
//   diffèrent qu'à leur fin) écrivent leur texte coupé comme les noms des arbres, son
//   début, « … » et sa fin, sans que deux cellules de la colonne se lisent pareil
//   (texte_coupe.h). Une colonne dont la fin des textes dit ce qu'ils sont
//   (`fixeFinGardée`) les coupe avant cette fin, qui reste écrite entière.
// Seules les cellules visibles sont dessinées.

#include "core/couleurs.h"
#include "core/grille.h"

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QSet>
#include <QImage>
#include <QList>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <map>
#include <utility>

class QKeyEvent;
class QScrollBar;

// Marge, en pixels, entre le texte d'une cellule et ses bords gauche et droit.
constexpr int MargeTexteCellule = 5;

// Police d'une cellule d'après son format (la taille en points, 20 twips le point).
QFont PoliceCellule(const FormatCellule& f);

// Alignement du texte d'une cellule d'après le code d'alignement de son format (le code
// général met les nombres à droite, ceux aux milliers séparés compris, le reste à gauche).
Qt::Alignment AlignementTexteCellule(int code, const QString& texte);

// Rectangle où s'écrit le texte d'une cellule.
QRect RectangleTexteCellule(const QRect& cellule);

// Le texte qu'une cellule écrit dans la place `largeur` (pixels) : le texte entier quand
// chacune de ses lignes y tient, sinon chaque ligne trop large coupée à sa fin, « … »
// compris.
QString TexteÉcritCellule(const QString& texte, const QFontMetrics& mesure, int largeur);

// Le texte est-il un nombre, milliers séparés ou non (« 1 550 », « -0.0150 ») ?
bool TexteNumérique(const QString& texte);

class VueGrille : public QWidget {
    Q_OBJECT
public:
    explicit VueGrille(Grille* grille = nullptr, QWidget* parent = nullptr);

    Grille* grille() const { return m_grille; }
    void fixeGrille(Grille* grille);

    // À appeler après avoir changé la grille (sans effet tant que son `redessin` est faux).
    void rafraîchit();

    // --- Géométrie, en pixels, dans les coordonnées de la vue ---
    // Zone des cellules (la vue moins ses barres de défilement).
    QRect zoneCellules() const;
    // Rectangle d'une cellule montrée (il peut déborder de la zone quand la cellule
    // n'est qu'en partie visible) ; vide pour une cellule cachée ou hors de la vue.
    QRect rectangleCellule(int ligne, int colonne) const;
    // Rectangle de l'étendue fusionnée de la cellule.
    QRect rectangleÉtendue(int ligne, int colonne) const;
    // Le texte de la cellule tel que la vue l'écrit dans son étendue : entier, ou coupé
    // (« … ») quand il est plus large qu'elle ; l'infobulle de la cellule montre alors le
    // texte entier.
    QString texteÉcrit(int ligne, int colonne) const;
    // Largeur montrée de la colonne : sa largeur, ou plus quand un nombre (ou un texte,
    // pour une colonne ajustée au texte) la dépasse ; 0 pour une colonne cachée.
    int largeurColonnePixels(int colonne) const;
    // La colonne s'élargit aussi au plus long de ses textes, et à celui des cellules
    // fusionnées qui finissent sur elle.
    void fixeColonneAjustéeAuTexte(int colonne, bool oui = true);
    // Les textes de la colonne (ceux des cellules fusionnées qui commencent sur elle) trop
    // larges pour leur place se coupent avant leurs `fin(texte)` derniers caractères, qui
    // restent écrits entiers (texte_coupe.h) ; 0 : coupé comme les autres textes.
    void fixeFinGardée(int colonne, std::function<qsizetype(const QString&)> fin);
    // Largeur (pixels) de toutes les colonnes telles qu'elles se montrent entières, avant
    // que celles qui ont de la place en trop ne la cèdent pour tenir dans la vue : une
    // fenêtre qui le peut s'élargit à elle.
    int largeurColonnesVoulue() const;
    // Cellule sous un point de la vue ; faux hors des cellules.
    bool celluleEn(const QPoint& point, int* ligne, int* colonne) const;
    // Pose `widget` (un éditeur) exactement sur la cellule et le met au premier plan ;
    // faux, sans le bouger, quand la cellule n'est pas montrée.
    bool placeSurCellule(QWidget* widget, int ligne, int colonne) const;
    // De même sur toute l'étendue fusionnée de la cellule (l'éditeur d'une valeur écrite
    // dans plusieurs cellules fusionnées la couvre entière).
    bool placeSurÉtendue(QWidget* widget, int ligne, int colonne) const;
    // Fait défiler pour que la cellule soit entièrement visible si possible.
    void montreCellule(int ligne, int colonne);
    // La colonne se montre-t-elle ? Ni cachée (largeur 0), ni de quelques pixels (une colonne
    // où la feuille garde des données qu'elle ne montre pas) : le clavier ne s'y arrête pas.
    bool colonneMontrée(int colonne) const;
    // La cellule courante dans une ligne ou une colonne qui ne se montre pas : la cellule
    // montrée la plus proche sur sa ligne (et sa colonne) devient courante, montrée,
    // `celluleChangee` émis ; vrai alors. Une cellule montrée reste courante.
    bool ramèneSurCelluleMontrée();
    // Tab (Majuscule + Tab : `arrière`) : la cellule suivante (précédente) de la feuille,
    // montrée, `celluleChangee` émis ; au bout de la feuille, la cellule reste (faux). L'éditeur
    // quitté par Tab y mène aussi sa feuille.
    bool tabulation(bool arrière);

    // Cellule sous la souris lors du dernier événement de souris (-1 hors des cellules).
    int ligneSouris() const { return m_ligneSouris; }
    int colonneSouris() const { return m_colonneSouris; }

    // --- Réglages ---
    // Flèches, pages, début et fin déplacent la cellule courante (vrai par défaut) ; Tab et
    // Majuscule + Tab passent à la cellule suivante ou précédente de la feuille, une cellule
    // fusionnée comptant pour une, les lignes et les colonnes qui ne se montrent pas
    // (`colonneMontrée`) sautées, à la ligne
    // suivante (précédente) au bout d'une ligne ; de la dernière cellule (de la première),
    // ils passent au contrôle suivant (précédent) de la fenêtre. Ctrl + Tab et
    // Ctrl + Majuscule + Tab quittent la grille aussitôt, navigation ou non.
    // La touche Menu et Majuscule + F10 font sur la cellule courante ce que fait le bouton
    // droit sur une cellule : `appuiSouris`, `appuiDroit` et `relacheSouris` du bouton droit,
    // sans touche de modification, la cellule d'abord ramenée à une cellule montrée
    // (`ramèneSurCelluleMontrée`) et montrée ; rien sur une cellule fixe.
    void fixeNavigationClavier(bool oui) { m_navigationClavier = oui; }
    bool navigationClavier() const { return m_navigationClavier; }
    // La touche qui fait le clic droit : Menu, ou Majuscule + F10 (le pavé numérique mis à
    // part). Une fenêtre qui ouvre elle-même le menu d'une grille la reconnaît par là.
    static bool estToucheClicDroit(const QKeyEvent& e);
    // La molette fait défiler de trois lignes par cran (faux par défaut).
    void fixeDéfilementMolette(bool oui) { m_molette = oui; }
    bool défilementMolette() const { return m_molette; }
    // Couleurs des lignes de la grille entre cellules ordinaires et entre cellules fixes.
    Couleur couleurLignes = RVB(192, 192, 192);
    Couleur couleurLignesFixes = RVB(128, 128, 128);

    QSize sizeHint() const override;

signals:
    // La cellule courante ou la sélection a changé par la souris ou le clavier.
    void celluleChangee(int ligne, int colonne);
    // Bouton gauche relâché sur une cellule.
    void clic(int ligne, int colonne);
    void doubleClic(int ligne, int colonne);
    // Tout appui et tout relâchement de bouton (ligne et colonne -1 hors des cellules) ;
    // l'appui est signalé avant que la cellule courante ne change.
    void appuiSouris(int ligne, int colonne, Qt::MouseButton bouton, Qt::KeyboardModifiers modificateurs);
    void relacheSouris(int ligne, int colonne, Qt::MouseButton bouton, Qt::KeyboardModifiers modificateurs);
    // Le bouton droit appuyé sur une cellule non fixe, devenue la cellule courante.
    void appuiDroit(int ligne, int colonne, Qt::KeyboardModifiers modificateurs);
    // La souris passe sur une cellule (-1 hors des cellules).
    void survol(int ligne, int colonne);
    // Une touche est appuyée (avant le déplacement par le clavier).
    void toucheAppuyee(int touche, Qt::KeyboardModifiers modificateurs);
    // Un caractère est tapé.
    void caractereTape(const QString& texte);
    // La ligne du haut ou la colonne de gauche a changé.
    void defilement();

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    // Une ligne (ou colonne) montrée : son indice, sa position et sa taille en pixels.
    struct Bande {
        int indice;
        int début;
        int taille;
    };
    // Les bandes montrées d'un axe : les `fixes` premières, puis à partir de `premier`
    // jusqu'à passer `fin` pixels ; une bande de taille nulle (cachée) n'est pas montrée.
    template <typename Taille>
    static QList<Bande> bandes(int fixes, int premier, int nombre, int fin, Taille taille);
    QList<Bande> bandesLignes() const;
    QList<Bande> bandesColonnes() const;
    // Position du début de la bande `indice`, même hors de la vue (négative avant `premier`).
    template <typename Taille>
    static int position(int indice, int fixes, int premier, Taille taille);
    int positionLigne(int ligne) const;     // y du haut de la ligne, même hors de la vue
    int positionColonne(int colonne) const; // x de la gauche de la colonne
    // Ligne du haut (colonne de gauche) la plus grande utile pour une zone de cette taille.
    template <typename Taille>
    static int premierMax(int fixes, int nombre, int zone, Taille taille);
    int ligneHautMax(int hauteurZone) const;
    int colonneGaucheMax(int largeurZone) const;
    void placeBarres();
    void dessine(QPainter& p);
    void dessineCellule(QPainter& p, const QRect& r, int ligne, int colonne, const Grille::Étendue& e);
    const QFont& police(const FormatCellule& f);
    // La première bande défilante (`premier` qui change le moins) qui montre la bande
    // `indice` entière dans une zone de cette taille.
    template <typename Taille>
    static int premierPourMontrer(int indice, int fixes, int premier, int zone, Taille taille);
    // `montrer` : la grille défile pour montrer la cellule (le clavier), non sous un clic.
    void changeCellule(int ligne, int colonne, bool étend, bool montrer);
    void mesureColonnes() const;
    void resserreColonnes(int élargissement) const;
    // Les mesures (fractions de pixel comprises) de la police d'un format de cellule, et la
    // largeur voulue (pixels, marge comprise) des textes déjà mesurés dans cette police,
    // gardée d'une mesure des colonnes à l'autre : une grille de milliers de lignes ne
    // remesure pas tous ses textes à chaque changement d'une cellule.
    struct MesuresPolice {
        QFontMetricsF mesure;
        QHash<QString, int> largeurs;
    };
    MesuresPolice& mesuresPolice(const FormatCellule& f) const;
    const QFontMetricsF& mesurePolice(const FormatCellule& f) const { return mesuresPolice(f).mesure; }
    int largeurTexte(const QString& texte, const FormatCellule& f) const;
    // Le texte d'une cellule de la colonne, au format `f`, écrit dans la place `largeur`
    // (pixels) : coupé à sa fin, ou entre son début et sa fin quand une autre cellule de la
    // colonne s'écrirait pareil coupée à sa fin.
    QString texteCoupé(int colonne, const QString& texte, const FormatCellule& f, const QFontMetrics& mesure,
                       int largeur) const;
    // Une autre cellule de la colonne que celles du texte `écrit` s'écrit-elle `àLaFin`
    // coupée à sa fin ?
    bool autreCelluleÉcritePareil(int colonne, const QString& écrit, const QString& àLaFin, const FormatCellule& f,
                                  int largeur) const;
    // Ce que la vue garde des textes coupés d'une colonne jusqu'à la prochaine mesure des
    // colonnes : ses textes (chacun une fois, relevés la première fois qu'il en faut),
    // pour chaque texte coupé à sa fin (et sa police et sa place) si une autre cellule
    // s'écrirait pareil, et les textes écrits.
    using CléCoupure = std::pair<QString, QString>; // (texte, police et place)
    struct CoupuresColonne {
        bool textesRelevés = false;
        QStringList textes;
        QHash<CléCoupure, bool> pareils;
        QHash<CléCoupure, QString> écrits;
    };
    CoupuresColonne& coupuresColonne(int colonne) const;
    const QStringList& textesColonne(int colonne, CoupuresColonne& coupures) const;
    static QString cléPolice(const FormatCellule& f);
    void noteSouris(const QPoint& p);
    // La colonne montrée la plus proche de `colonne` (elle-même quand elle se montre, ou
    // qu'elle est fixe, ou qu'aucune ne se montre).
    int colonneMontréeProche(int colonne) const;
    // La touche Menu ou Majuscule + F10 : le clic droit sur la cellule courante.
    void cliqueDroitAuClavier();
    // Pose `widget` sur le rectangle `r` de la vue et le met au premier plan.
    void pose(QWidget* widget, const QRect& r) const;

    Grille* m_grille = nullptr;
    QScrollBar* m_barreV = nullptr;
    QScrollBar* m_barreH = nullptr;
    bool m_majBarres = false;
    bool m_navigationClavier = true;
    bool m_molette = false;
    bool m_glissé = false;
    bool m_doubleClic = false; // un double clic attend son relâchement
    int m_ligneSouris = -1, m_colonneSouris = -1;
    QImage m_image; // dernière image dessinée, gardée pendant que le dessin est suspendu
    QFont m_police;
    FormatCellule m_formatPolice;
    bool m_policePrête = false;
    // Largeurs montrées des colonnes, mesurées après chaque changement de la grille.
    QSet<int> m_colonnesAuTexte;
    QHash<int, std::function<qsizetype(const QString&)>> m_finsGardées;
    mutable QList<int> m_largeurs;
    mutable QList<int> m_cédables; // la place prise pour les seules cellules fusionnées
    mutable int m_largeurVoulue = 0; // somme des largeurs avant la place cédée
    mutable QList<int> m_largeursGrille; // largeurs de la grille, en twips, à la mesure
    mutable bool m_largeursÀJour = false;
    mutable std::map<QString, MesuresPolice> m_mesures; // par police (cléPolice)
    mutable MesuresPolice* m_mesuresDernières = nullptr; // celles de la dernière police demandée
    mutable FormatCellule m_formatMesuré;
    mutable QHash<int, CoupuresColonne> m_coupures; // oubliées à chaque mesure des colonnes
};
