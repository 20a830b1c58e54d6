#pragma once
// Obliquo : une étiquette dont le texte est dessiné tourné d'un nombre entier de degrés,
// avec des copies décalées du texte dans une seconde couleur, le long d'une diagonale,
// d'un côté du texte ou des deux.
//
// Propriétés (chacune a son signal « …Modifie », et chaque affectation émet aussi
// `ProprieteModifiee` avec le nom de la propriété, même quand la valeur ne change pas) :
// - AutoRedraw : vrai, chaque dessin ajuste la taille de l'étiquette à son texte tourné ;
// - BackColor, ForeColor, ForeColorBis : couleurs 0x00BBGGRR, ou couleurs du système
//   0x800000xx (0x8000000F face des boutons, 0x80000012 texte des boutons), qui suivent
//   la palette de l'étiquette ;
// - BackStyle : Transparent (seuls le texte et ses copies cachent ce qui est derrière
//   l'étiquette, et reçoivent la souris) ou Opaque ;
// - BorderStyle : None ou FixedSingle (un trait d'un pixel autour de l'étiquette) ;
// - Font : la police du texte ; AngleRotate : l'angle en degrés, dans le sens inverse
//   des aiguilles d'une montre, de −3276 à 3276 ; Caption : le texte ;
// - ContourText : copies des deux côtés du texte (vrai) ou d'un seul (faux) ;
//   EpaisseurEdge : la portée des copies en pixels, de −1000 à 1000 ;
// - hWnd : l'identifiant de la fenêtre native de l'étiquette (lecture seule).
// Une valeur hors de son domaine est refusée : rien n'est gardé, rien n'est signalé ni
// redessiné, et la fonction d'affectation rend faux.
//
// Une étiquette nouvelle montre « LabelAngle » dans la police de son parent et prend la
// taille de son texte. Le dessin se fait hors de `paintEvent` (à chaque affectation et à
// chaque redimensionnement), dans une image que `paintEvent` ne fait que recopier.
//
// Événements : Change (après le redessin d'une affectation de Caption), Click,
// DblClick, KeyDown, KeyPress, KeyUp, MouseDown, MouseMove, MouseUp, avec les codes de
// codes_evenements.h et les coordonnées en twips (15 par pixel).
//
// Persistance : `litPropriétés` et `écritPropriétés` avec un sac de propriétés
// (sac_proprietes.h) ; les clés sont les noms des propriétés.

#include "rotlabel/obliquo_export.h"
#include "rotlabel/police_etiquette.h"

#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>

class SacPropriétés;

class OBLIQUO_EXPORT Obliquo : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool AutoRedraw READ AutoRedraw WRITE fixeAutoRedraw NOTIFY AutoRedrawModifie)
    Q_PROPERTY(int BackColor READ BackColor WRITE fixeBackColor NOTIFY BackColorModifie)
    Q_PROPERTY(BackStyleConstantes BackStyle READ BackStyle WRITE fixeBackStyle NOTIFY BackStyleModifie)
    Q_PROPERTY(BorderStyleConstantes BorderStyle READ BorderStyle WRITE fixeBorderStyle NOTIFY BorderStyleModifie)
    Q_PROPERTY(QFont Font READ Font WRITE fixeFont NOTIFY FontModifie)
    Q_PROPERTY(int AngleRotate READ AngleRotate WRITE fixeAngleRotate NOTIFY AngleRotateModifie)
    Q_PROPERTY(QString Caption READ Caption WRITE fixeCaption NOTIFY CaptionModifie)
    Q_PROPERTY(bool ContourText READ ContourText WRITE fixeContourText NOTIFY ContourTextModifie)
    Q_PROPERTY(int EpaisseurEdge READ EpaisseurEdge WRITE fixeEpaisseurEdge NOTIFY EpaisseurEdgeModifie)
    Q_PROPERTY(int ForeColor READ ForeColor WRITE fixeForeColor NOTIFY ForeColorModifie)
    Q_PROPERTY(int ForeColorBis READ ForeColorBis WRITE fixeForeColorBis NOTIFY ForeColorBisModifie)
    Q_PROPERTY(qulonglong hWnd READ hWnd STORED false DESIGNABLE false)
    Q_CLASSINFO("AutoRedraw", "Renvoie ou définit la sortie d'une méthode graphique vers une image bitmap permanente.")
    Q_CLASSINFO("BackColor", "Renvoie ou définit la couleur d'arrière-plan utilisée pour afficher le texte et les graphiques d'un objet.")
    Q_CLASSINFO("BackStyle", "Indique si un contrôle Label ou l'arrière-plan d'un contrôle Shape sont transparent ou opaque.")
    Q_CLASSINFO("BorderStyle", "Renvoie ou définit le style de la bordure d'un objet.")
    Q_CLASSINFO("hWnd", "Renvoie l'identifiant de la fenêtre native de l'objet.")

public:
    enum BackStyleConstantes { Transparent = 0, Opaque = 1 };
    Q_ENUM(BackStyleConstantes)
    enum BorderStyleConstantes { None = 0, FixedSingle = 1 };
    Q_ENUM(BorderStyleConstantes)

    // Domaines des valeurs.
    static constexpr int AngleMax = 3276;     // angle × 10 tient sur 16 bits signés
    static constexpr int ÉpaisseurMax = 1000; // au plus 2 × 1000 + 1 copies par dessin
    // Valeurs d'une étiquette nouvelle et des clés absentes du sac.
    static inline const QString CaptionParDéfaut = QStringLiteral("LabelAngle");
    static constexpr qint32 BackColorParDéfaut = qint32(0x8000000Fu);
    static constexpr qint32 ForeColorParDéfaut = qint32(0x80000012u);
    // Taille de départ : 2640 × 1185 twips.
    static constexpr int LargeurDépart = 176;
    static constexpr int HauteurDépart = 79;

    explicit Obliquo(QWidget* parent = nullptr);

    bool AutoRedraw() const { return m_autoRedraw; }
    int BackColor() const { return m_backColor; }
    BackStyleConstantes BackStyle() const { return m_backStyle; }
    BorderStyleConstantes BorderStyle() const { return m_borderStyle; }
    QFont Font() const { return font(); }
    int AngleRotate() const { return m_angleRotate; }
    QString Caption() const { return m_caption; }
    bool ContourText() const { return m_contourText; }
    int EpaisseurEdge() const { return m_epaisseurEdge; }
    int ForeColor() const { return m_foreColor; }
    int ForeColorBis() const { return m_foreColorBis; }
    qulonglong hWnd() const;

    // Affectations ; faux quand la valeur est refusée.
    bool fixeAutoRedraw(bool oui);
    bool fixeBackColor(int couleur);
    bool fixeBackStyle(int style);
    bool fixeBorderStyle(int style);
    bool fixeFont(const QFont& police);
    bool fixeAngleRotate(int degrés);
    bool fixeCaption(const QString& texte);
    bool fixeContourText(bool oui);
    bool fixeEpaisseurEdge(int pixels);
    bool fixeForeColor(int couleur);
    bool fixeForeColorBis(int couleur);

    // Persistance. La lecture vérifie chaque valeur avant d'en garder une seule : une
    // valeur illisible ou hors de son domaine laisse l'étiquette telle qu'elle était,
    // rend faux et nomme la clé dans `erreur`. Une clé absente prend sa valeur par
    // défaut (un sac vide donne un fond Transparent, à la différence d'une étiquette
    // nouvelle, opaque). Les valeurs égales au défaut ne sont pas écrites.
    bool litPropriétés(const SacPropriétés& sac, QString* erreur = nullptr);
    void écritPropriétés(SacPropriétés& sac) const;

    // La police logique du texte tourné, et l'image du dernier dessin.
    const PoliceÉtiquette& policeÉtiquette() const { return m_police; }
    const QImage& image() const { return m_image; }
    // Couleur affichée pour une valeur de couleur (couleurs du système selon la palette).
    QColor couleurAffichée(qint32 couleur) const;

    QSize sizeHint() const override;

public slots:
    // Redessine l'étiquette.
    void Refresh();

signals:
    void AutoRedrawModifie();
    void BackColorModifie();
    void BackStyleModifie();
    void BorderStyleModifie();
    void FontModifie();
    void AngleRotateModifie();
    void CaptionModifie();
    void ContourTextModifie();
    void EpaisseurEdgeModifie();
    void ForeColorModifie();
    void ForeColorBisModifie();
    // Toute affectation d'une propriété, avec son nom.
    void ProprieteModifiee(const QString& nom);

    void Change();
    void Click();
    void DblClick();
    void KeyDown(int KeyCode, int Shift);
    void KeyPress(int KeyAscii);
    void KeyUp(int KeyCode, int Shift);
    void MouseDown(int Button, int Shift, float X, float Y);
    void MouseMove(int Button, int Shift, float X, float Y);
    void MouseUp(int Button, int Shift, float X, float Y);

protected:
    void paintEvent(QPaintEvent* événement) override;
    void resizeEvent(QResizeEvent* événement) override;
    void mousePressEvent(QMouseEvent* événement) override;
    void mouseReleaseEvent(QMouseEvent* événement) override;
    void mouseDoubleClickEvent(QMouseEvent* événement) override;
    void mouseMoveEvent(QMouseEvent* événement) override;
    void keyPressEvent(QKeyEvent* événement) override;
    void keyReleaseEvent(QKeyEvent* événement) override;

private:
    void signale(void (Obliquo::*signal)(), const char* nom);
    // Garde la valeur d'une propriété, la signale et redessine ; rend vrai.
    template <typename T>
    bool affecte(T& propriété, T valeur, void (Obliquo::*signal)(), const char* nom);
    // Refait la police logique d'après la police, le texte et l'angle, puis redessine.
    void PréparePolice();
    // Dessine le texte et ses copies dans l'image, après avoir ajusté la taille.
    void DessineEtiquette();
    QFont policeTournée() const;
    QFont policeAmbiante() const;

    bool m_autoRedraw = true;
    qint32 m_backColor = BackColorParDéfaut;
    qint32 m_foreColor = ForeColorParDéfaut;
    BackStyleConstantes m_backStyle = Opaque;
    BorderStyleConstantes m_borderStyle = None;
    int m_angleRotate = 0;
    QString m_caption;
    bool m_contourText = false;
    int m_epaisseurEdge = 0;
    qint32 m_foreColorBis = 0;
    PoliceÉtiquette m_police;

    QImage m_image;          // la surface de dessin, à la taille de l'étiquette
    QImage m_imageAffichée;  // la même, le fond rendu transparent quand il le faut
    bool m_redimensionnementInterne = false;
    bool m_boutonAppuyé = false;
};
