#pragma once
// Les textes qu'une fenêtre montre coupés : chaque légende visible (étiquette, bouton,
// case à cocher, option, titre de cadre, onglet, en-tête de liste, texte courant d'une
// liste déroulante, ouverte ou non, ou d'une boîte de texte, texte d'une zone de
// plusieurs lignes) et chaque cellule écrite de ses grilles,
// mesurés avec la police du contrôle contre la place que le contrôle leur
// donne (la partie de sa boîte que ses parents laissent voir). Une légende dont un mot
// est caché par un autre contrôle peint par-dessus (un frère posé sur elle, un enfant)
// est coupée elle aussi.
//
// Un texte n'est jamais coupé à son début. Un texte plus large que sa place n'est lisible
// que coupé à sa fin, « … » compris (un élément d'arbre ou de liste, une cellule de
// grille : coupé à sa fin ou entre son début et sa fin, « … » entre les deux), et montré
// entier par l'infobulle que son contrôle donne à son survol (un arbre qui écrit ses
// éléments entiers les passe à la ligne : sa ligne doit en tenir toutes les lignes) : une cellule de grille, un
// élément d'arbre ou de liste, une boîte d'affichage. Un texte coupé à son début, ou coupé
// sans infobulle qui le montre entier, est coupé ; deux éléments d'un même parent d'un
// arbre, deux entrées d'une liste ou deux cellules d'une même colonne d'une grille qui se
// lisent de la même façon aussi. Une fenêtre plus grande que la zone utile de son écran, ou
// qui en sort, est notée elle aussi (`FenêtreHorsDeLÉcran`) : ce qui dépasse de l'écran ne
// se lit pas.

#include "core/grille.h"
#include "core/ui/elements_entiers.h"
#include "core/ui/infobulle_element_coupe.h"
#include "core/ui/liste_lisible.h"
#include "core/ui/texte_coupe.h"
#include "core/ui/police_application.h"
#include "core/ui/vue_grille.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHelpEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPersistentModelIndex>
#include <QPlainTextEdit>
#include <QHelpEvent> // infobulles lues par l'examen
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QToolTip>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTextEdit>
#include <QTextDocument>
#include <QToolButton>
#include <QToolTip>
#include <QTreeView>

#include <algorithm>
#include <optional>

struct TexteCoupé {
    QString contrôle; // chemin des noms d'objets depuis la fenêtre, et la classe du contrôle
    QString texte;
    int largeur = 0; // du texte, en pixels
    int place = 0;   // que le contrôle lui laisse
};

inline QString TexteTexteCoupé(const TexteCoupé& t)
{
    return QStringLiteral("%1 : « %2 » (%3 px pour %4 px)").arg(t.contrôle, t.texte).arg(t.largeur).arg(t.place);
}

// Les textes coupés, un par ligne, pour le message d'un échec ; vide quand il n'y en a pas.
inline QString ListeTextesCoupés(const QList<TexteCoupé>& coupés)
{
    QStringList lignes;
    for (const TexteCoupé& t : coupés)
        lignes << QStringLiteral("\n  ") + TexteTexteCoupé(t);
    return lignes.join(QString());
}

namespace textes_coupes {

inline QString nomContrôle(const QWidget* w, const QWidget* fenêtre)
{
    QStringList noms;
    for (const QWidget* p = w; p && p != fenêtre; p = p->parentWidget())
        if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_")))
            noms.prepend(p->objectName());
    return noms.join(u'/') + QStringLiteral(" (") + QString::fromLatin1(w->metaObject()->className()) + u')';
}

// La partie visible du contrôle, dans la fenêtre : sa boîte coupée par chacun de ses
// parents.
inline QRect rectangleVisible(const QWidget* w, const QWidget* fenêtre)
{
    QRect r = w->rect();
    for (const QWidget* p = w; p && p != fenêtre; p = p->parentWidget()) {
        r.translate(p->pos());
        const QWidget* parent = p->parentWidget();
        if (!parent)
            break;
        r = r.intersected(parent->rect());
    }
    return r;
}

inline int largeurVisible(const QWidget* w, const QWidget* fenêtre)
{
    return std::max(0, rectangleVisible(w, fenêtre).width());
}

// Le contrôle `dessus` est-il peint après `dessous`, par-dessus lui ? Un enfant l'est
// sur son parent ; deux branches d'un même parent, dans l'ordre de ses enfants (celui que
// `raise` change).
inline bool peintPardessus(const QWidget* dessus, const QWidget* dessous)
{
    if (dessous->isAncestorOf(dessus))
        return true;
    if (dessus->isAncestorOf(dessous))
        return false;
    QList<const QWidget*> a, b;
    for (const QWidget* p = dessus; p; p = p->parentWidget())
        a.prepend(p);
    for (const QWidget* p = dessous; p; p = p->parentWidget())
        b.prepend(p);
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    if (i == 0 || i >= a.size() || i >= b.size())
        return false;
    const QObjectList& frères = a[i - 1]->children();
    return frères.indexOf(a[i]) > frères.indexOf(b[i]);
}

// Un contrôle qui ne peint rien sur ce qu'il recouvre hors de ses propres textes et
// cadres : conteneur sans fond, étiquette de texte sans fond, cadre de groupe.
inline bool transparent(const QWidget* w)
{
    if (w->autoFillBackground())
        return false;
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->pixmap().isNull();
    const QByteArray classe = w->metaObject()->className();
    return qobject_cast<const QGroupBox*>(w) || classe == "QWidget" || classe == "QFrame"
        || classe == "QStackedWidget";
}

// Les morceaux écrits d'une ligne (ses mots, sans les blancs qui les séparent) quand elle
// est écrite dans `boîte` avec l'alignement donné.
inline QList<QRect> morceauxÉcrits(const QString& ligne, const QFontMetrics& m, const QRect& boîte,
                                    Qt::Alignment alignement)
{
    const QRect écrite = QStyle::alignedRect(Qt::LeftToRight, alignement,
                                             QSize(m.horizontalAdvance(ligne), m.height()), boîte);
    QList<QRect> morceaux;
    static const QRegularExpression mots(QStringLiteral("\\S+"));
    for (auto it = mots.globalMatch(ligne); it.hasNext();) {
        const QRegularExpressionMatch mot = it.next();
        const int début = m.horizontalAdvance(ligne.left(mot.capturedStart()));
        morceaux << QRect(écrite.left() + début, écrite.top(), m.horizontalAdvance(mot.captured()), écrite.height());
    }
    return morceaux;
}

// L'infobulle que le contrôle montre quand la souris s'arrête au point `p` (dans ses
// coordonnées) ; vide quand il n'en montre pas. L'infobulle est refermée après lecture.
inline QString InfobulleEn(QWidget* w, const QPoint& p)
{
    const auto ferme = [] {
        for (QWidget* fenêtre : QApplication::topLevelWidgets())
            if (fenêtre->inherits("QTipLabel"))
                fenêtre->hide();
    };
    ferme();
    QHelpEvent aide(QEvent::ToolTip, p, w->mapToGlobal(p));
    QApplication::sendEvent(w, &aide);
    const QString texte = QToolTip::isVisible() ? QToolTip::text() : QString();
    ferme();
    return texte;
}

// Un texte écrit coupé à sa fin : le début du texte entier suivi de « … ».
inline bool CoupéÀLaFin(const QString& écrit, const QString& entier)
{
    return écrit.endsWith(QChar(0x2026)) && écrit != entier && entier.startsWith(écrit.chopped(1));
}

// Un texte écrit coupé lisiblement : le début du texte entier (au moins un caractère),
// « … », puis rien ou la fin du texte entier (les blancs qui le finissent ne s'écrivent
// pas).
inline bool CoupéLisible(const QString& écrit, QString entier)
{
    while (!entier.isEmpty() && entier.back().isSpace())
        entier.chop(1);
    const qsizetype coupure = écrit.indexOf(QChar(0x2026));
    if (coupure < 1 || écrit.indexOf(QChar(0x2026), coupure + 1) >= 0 || écrit == entier)
        return false;
    const QString début = écrit.left(coupure), fin = écrit.mid(coupure + 1);
    return entier.startsWith(début) && entier.endsWith(fin) && début.size() + fin.size() < entier.size();
}

// Le texte d'un bouton sans ses « & » de raccourci.
inline QString sansRaccourci(QString texte)
{
    texte.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    texte.remove(u'&');
    texte.replace(u'\x01', u'&');
    return texte;
}

// La place (pixels) où une vue d'éléments écrit le texte d'un élément, et sa police : la
// place de texte que le style lui donne, entre ses marges, arrêtée au bord de la zone
// d'affichage quand la vue ne la fait pas défiler (`défile` faux).
struct PlaceÉlément {
    QFont police;
    int largeur = 0;
};

inline PlaceÉlément PlaceTexteÉlément(const QAbstractItemView& a, const QModelIndex& élément, bool défile)
{
    QStyleOptionViewItem opt;
    opt.initFrom(&a);
    opt.widget = &a;
    opt.rect = a.visualRect(élément);
    const QVariant police = élément.data(Qt::FontRole);
    opt.font = police.isValid() ? police.value<QFont>() : a.font();
    opt.fontMetrics = QFontMetrics(opt.font);
    opt.text = élément.data(Qt::DisplayRole).toString();
    opt.features |= QStyleOptionViewItem::HasDisplay;
    opt.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    if (const QVariant coche = élément.data(Qt::CheckStateRole); coche.isValid()) {
        opt.features |= QStyleOptionViewItem::HasCheckIndicator;
        opt.checkState = coche.value<Qt::CheckState>();
    }
    // L'image de l'élément prend sa place devant le texte (une icône vide n'en prend pas).
    if (const QVariant image = élément.data(Qt::DecorationRole); image.isValid()) {
        opt.features |= QStyleOptionViewItem::HasDecoration;
        const int côté = a.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &a);
        opt.decorationSize = a.iconSize().isValid() ? a.iconSize() : QSize(côté, côté);
        if (image.userType() == QMetaType::QIcon)
            opt.decorationSize = image.value<QIcon>().actualSize(opt.decorationSize);
        else if (image.userType() == QMetaType::QPixmap)
            opt.decorationSize = image.value<QPixmap>().deviceIndependentSize().toSize();
        else if (image.userType() == QMetaType::QImage)
            opt.decorationSize = image.value<QImage>().deviceIndependentSize().toSize();
    }
    const QRect place = a.style()->subElementRect(QStyle::SE_ItemViewItemText, &opt, &a);
    const int marge = a.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &a) + 1;
    // Ce que la barre de défilement amène à l'écran n'est pas coupé.
    const int droite = défile ? place.right() : std::min(place.right(), a.viewport()->width() - 1);
    return {opt.font, droite - place.left() + 1 - 2 * marge};
}

class Examen {
public:
    Examen(QWidget* fenêtre, QList<QWidget*> contrôles)
        : m_fenêtre(fenêtre)
        , m_contrôles(std::move(contrôles))
    {
    }
    QList<TexteCoupé> coupés;

    // Les mots d'une légende (rectangles dans le contrôle) qu'un autre contrôle, peint
    // par-dessus, cache : la légende est coupée autant que s'il lui manquait la place.
    void recouverts(const QWidget* w, const QString& texte, const QList<QRect>& morceaux)
    {
        const QPoint origine = w->mapTo(m_fenêtre, QPoint(0, 0));
        const QRect visible = rectangleVisible(w, m_fenêtre);
        QList<const QWidget*> dessus;
        for (const QWidget* autre : m_contrôles) {
            if (autre == w || transparent(autre) || !peintPardessus(autre, w))
                continue;
            const QRect r = rectangleVisible(autre, m_fenêtre);
            // Un contrôle tout entier sous un autre (un panneau posé sur une partie de la
            // fenêtre) est caché, non coupé.
            if (r.contains(visible))
                return;
            if (r.intersects(visible))
                dessus << autre;
        }
        for (const QRect& morceau : morceaux) {
            const QRect r = morceau.translated(origine).intersected(visible);
            for (const QWidget* autre : dessus) {
                const QRect caché = rectangleVisible(autre, m_fenêtre).intersected(r);
                if (caché.isEmpty())
                    continue;
                coupés.append({nomContrôle(w, m_fenêtre) + QStringLiteral(" [sous %1]").arg(nomContrôle(autre, m_fenêtre)),
                               texte, r.width(), r.width() - caché.width()});
                return;
            }
        }
    }

    void note(const QWidget* w, const QString& texte, int largeur, int place, const QString& précision = {})
    {
        if (largeur > place)
            coupés.append({nomContrôle(w, m_fenêtre) + précision, texte, largeur, place});
    }
    // Chaque ligne du texte dans la place du contrôle, moins ce que ses parents cachent.
    void lignes(const QWidget* w, const QString& texte, const QFontMetrics& m, int place)
    {
        place -= w->width() - largeurVisible(w, m_fenêtre);
        for (const QString& ligne : texte.split(u'\n'))
            if (!ligne.trimmed().isEmpty())
                note(w, ligne, m.horizontalAdvance(ligne), place);
    }

    void étiquette(const QLabel* l)
    {
        const QString texte = l->text();
        if (texte.isEmpty() || l->textFormat() == Qt::RichText
            || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(texte)))
            return;
        const int place = l->contentsRect().width() - 2 * l->margin() - std::max(0, l->indent());
        if (l->wordWrap()) {
            // Texte à la ligne : chaque mot tient en largeur, l'ensemble en hauteur.
            for (const QString& mot : texte.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
                note(l, mot, l->fontMetrics().horizontalAdvance(mot), place);
            const QRect voulu = l->fontMetrics().boundingRect(QRect(0, 0, place, 100000),
                                                              int(l->alignment()) | Qt::TextWordWrap, texte);
            if (voulu.height() > l->contentsRect().height() + 1)
                coupés.append({nomContrôle(l, m_fenêtre) + QStringLiteral(" [hauteur]"), texte, voulu.height(),
                               l->contentsRect().height()});
            return;
        }
        lignes(l, texte, l->fontMetrics(), place);
        if (!texte.contains(u'\n')) {
            QRect boîte = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
            const int retrait = std::max(0, l->indent());
            if (l->alignment() & Qt::AlignLeft)
                boîte.setLeft(boîte.left() + retrait);
            else if (l->alignment() & Qt::AlignRight)
                boîte.setRight(boîte.right() - retrait);
            recouverts(l, texte, morceauxÉcrits(texte, l->fontMetrics(), boîte, l->alignment()));
        }
    }

    void bouton(QAbstractButton* b)
    {
        const QString texte = sansRaccourci(b->text());
        if (texte.isEmpty())
            return;
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = texte;
        opt.icon = b->icon();
        opt.iconSize = b->iconSize();
        int place = 0;
        if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) {
            const QRect contenu = b->style()->subElementRect(
                qobject_cast<QCheckBox*>(b) ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &opt, b);
            place = contenu.width();
            if (!texte.contains(u'\n'))
                recouverts(b, texte, morceauxÉcrits(texte, b->fontMetrics(), contenu, Qt::AlignLeft | Qt::AlignVCenter));
        } else if (auto* o = qobject_cast<QToolButton*>(b)) {
            if (o->toolButtonStyle() == Qt::ToolButtonIconOnly && !b->icon().isNull())
                return;
            place = b->width() - 2 * b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) / 2 - 4;
        } else {
            const QRect contenu = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
            place = contenu.width();
            if (!b->icon().isNull())
                place -= b->iconSize().width() + 4;
            else if (!texte.contains(u'\n'))
                recouverts(b, texte, morceauxÉcrits(texte, b->fontMetrics(), contenu, Qt::AlignCenter));
        }
        lignes(b, texte, b->fontMetrics(), place);
    }

    void cadre(const QGroupBox* g)
    {
        if (g->title().isEmpty())
            return;
        QFont police = g->font();
        // Les titres de cadre sont dessinés dans la police du cadre.
        const QFontMetrics m(police);
        // Le titre commence après un retrait de quelques pixels et s'arrête au bord.
        const QString titre = sansRaccourci(g->title());
        lignes(g, titre, m, g->width() - 2 * 6);
        // Le titre est écrit dans la place que le style lui donne.
        QStyleOptionGroupBox opt;
        opt.initFrom(g);
        opt.text = g->title();
        opt.lineWidth = 1;
        opt.textAlignment = g->alignment();
        opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (g->isCheckable())
            opt.subControls |= QStyle::SC_GroupBoxCheckBox;
        if (g->isFlat())
            opt.features |= QStyleOptionFrame::Flat;
        const QRect place = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
        if (!titre.contains(u'\n'))
            recouverts(g, titre, morceauxÉcrits(titre, m, place, (g->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop));
    }

    void onglets(const QTabBar* t)
    {
        const int ext = t->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, t);
        const int visible = largeurVisible(t, m_fenêtre);
        for (int i = 0; i < t->count(); ++i) {
            if (!t->isTabVisible(i))
                continue;
            const QString texte = sansRaccourci(t->tabText(i));
            const QRect r = t->tabRect(i);
            const int place = std::min(r.right() + 1, visible) - r.left() - ext;
            note(t, texte, t->fontMetrics().horizontalAdvance(texte), place, QStringLiteral(" [onglet %1]").arg(i));
        }
    }

    void boîte(QLineEdit* e)
    {
        const QString texte = e->text();
        if (texte.isEmpty() || e->echoMode() != QLineEdit::Normal)
            return;
        QStyleOptionFrame opt;
        opt.initFrom(e);
        opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
        const QMargins marges = e->textMargins();
        // Deux pixels de marge de chaque côté dans la boîte, comme QLineEdit les garde.
        const int place = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e).width() - marges.left()
            - marges.right() - 4;
        lignes(e, texte, e->fontMetrics(), place);
        // Une valeur montrée coupée à sa fin se lit entière dans l'infobulle de la boîte.
        if (texte.endsWith(QChar(0x2026))) {
            const QString bulle = InfobulleEn(e, e->rect().center());
            if (!CoupéÀLaFin(texte, bulle))
                coupés.append({nomContrôle(e, m_fenêtre) + QStringLiteral(" [coupé, infobulle « %1 »]").arg(bulle), texte,
                               e->fontMetrics().horizontalAdvance(texte), place});
        }
    }

    void liste(QComboBox* c)
    {
        const QString texte = c->currentText();
        if (texte.isEmpty())
            return;
        QStyleOptionComboBox opt;
        opt.initFrom(c);
        opt.editable = c->isEditable();
        opt.frame = c->hasFrame();
        opt.currentText = texte;
        const int place =
            c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c).width()
            - (c->isEditable() ? 4 : 0);
        if (auto* l = qobject_cast<ListeLisible*>(c); l && l->texteMontré() != texte)
            listeCoupée(l, place);
        else
            lignes(c, texte, c->fontMetrics(), place);
        élémentsListeDéroulante(c);
    }

    // La liste ouverte montre chaque élément entier.
    void élémentsListeDéroulante(QComboBox* c)
    {
        if (c->count() == 0 || !c->isEnabled())
            return;
        c->showPopup();
        QApplication::processEvents();
        const QAbstractItemView* vue = c->view();
        const int place = vue->viewport()->width();
        for (int i = 0; i < c->count(); ++i) {
            const int largeur = LargeurÉlémentListe(*c, i);
            if (largeur > place)
                coupés.append({nomContrôle(c, m_fenêtre) + QStringLiteral(" [liste ouverte, élément %1]").arg(i),
                               c->itemText(i), largeur, place});
        }
        c->hidePopup();
        QApplication::processEvents();
    }

    // Une liste fermée qui montre son texte coupé : le début du texte, « … », et rien ou
    // sa fin (le U d'un type de paroi), dans sa place ; son infobulle le montre entier.
    void listeCoupée(ListeLisible* l, int place)
    {
        const QString texte = l->currentText();
        const QString montré = l->texteMontré();
        const qsizetype coupure = montré.indexOf(QChar(0x2026));
        const bool début = coupure >= 1 && texte.startsWith(montré.left(coupure));
        const bool fin = texte.endsWith(montré.mid(coupure + 1));
        const QString bulle = InfobulleEn(l, l->rect().center());
        if (!début || !fin || bulle != texte || l->fontMetrics().horizontalAdvance(montré) > place)
            coupés.append({nomContrôle(l, m_fenêtre) + QStringLiteral(" [montré « %1 », infobulle « %2 »]").arg(montré, bulle),
                           texte, l->fontMetrics().horizontalAdvance(montré), place});
    }

    // Une zone de texte de plusieurs lignes montre tout son texte, ou offre la barre qui
    // fait défiler ce qui dépasse.
    void zoneTexte(const QAbstractScrollArea* z, const QString& texte)
    {
        if (texte.trimmed().isEmpty())
            return;
        const QScrollBar* v = z->verticalScrollBar();
        const QScrollBar* h = z->horizontalScrollBar();
        if (v->maximum() > v->minimum() && !v->isVisibleTo(z))
            coupés.append({nomContrôle(z, m_fenêtre) + QStringLiteral(" [hauteur]"), texte,
                           z->viewport()->height() + v->maximum() - v->minimum(), z->viewport()->height()});
        if (h->maximum() > h->minimum() && !h->isVisibleTo(z))
            coupés.append({nomContrôle(z, m_fenêtre), texte, z->viewport()->width() + h->maximum() - h->minimum(),
                           z->viewport()->width()});
    }

    // Chaque entrée d'une liste, comme un élément d'arbre ; ce qui dépasse d'une liste qui
    // défile en largeur se fait défiler.
    void élémentsListe(QListWidget* l)
    {
        const int hauteur = l->verticalScrollBar()->value();
        const bool défile = l->horizontalScrollBar()->isVisibleTo(l);
        QMap<std::pair<QPersistentModelIndex, int>, QMap<QString, QString>> lus;
        for (int i = 0; i < l->count(); ++i)
            if (!l->item(i)->isHidden())
                élémentVue(l, l->model()->index(i, 0), défile, lus);
        l->verticalScrollBar()->setValue(hauteur);
    }

    void entêtes(const QHeaderView* h)
    {
        if (h->orientation() != Qt::Horizontal || !h->model())
            return;
        const int marge = h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
        for (int s = 0; s < h->count(); ++s) {
            if (h->isSectionHidden(s) || h->sectionSize(s) == 0)
                continue;
            const QString texte = h->model()->headerData(s, Qt::Horizontal).toString();
            if (texte.isEmpty())
                continue;
            note(h, texte, h->fontMetrics().horizontalAdvance(texte), h->sectionSize(s) - 2 * marge,
                 QStringLiteral(" [colonne %1]").arg(s));
        }
    }

    // Chaque cellule écrite de la partie montrée : son texte, écrit dans la cellule avec
    // son alignement, reste dans la cellule et dans la partie visible de la grille ; ou il
    // est écrit coupé à sa fin, sans sortir de la cellule, et l'infobulle de la cellule le
    // montre entier.
    void grille(VueGrille* v)
    {
        const Grille* g = v->grille();
        if (!g)
            return;
        const QRect zone = v->zoneCellules();
        const int droiteVisible = std::min(zone.right(), largeurVisible(v, m_fenêtre) - 1);
        bool défile = false;
        for (const QScrollBar* b : v->findChildren<QScrollBar*>())
            défile = défile || (b->orientation() == Qt::Horizontal && b->isVisibleTo(v));
        for (int l = 0; l < g->lignes(); ++l) {
            for (int c = 0; c < g->colonnes(); ++c) {
                const QString texte = g->texte(l, c);
                if (texte.trimmed().isEmpty())
                    continue;
                const Grille::Étendue e = g->étendue(l, c);
                if (e.ligne1 != l || e.colonne1 != c)
                    continue; // l'étendue est vue par sa première cellule
                QRect r = v->rectangleCellule(l, c);
                if (r.isEmpty() || r.top() > zone.bottom() || r.left() > droiteVisible)
                    continue;
                r = v->rectangleÉtendue(l, c);
                // Une colonne de quelques pixels garde des données qu'elle ne montre pas.
                if (r.width() <= 2 * MargeTexteCellule)
                    continue;
                // Une colonne que la barre de défilement amène à l'écran n'est pas coupée,
                // quand chaque ligne qu'elle écrit tient dans la vue : une ligne plus large
                // que la vue (une remarque écrite dans toute la largeur d'une feuille) ne
                // se lit jamais entière, la barre n'en montre qu'une partie à la fois.
                if (r.right() > droiteVisible && défile) {
                    const QFontMetrics m(PoliceCellule(g->format(e.ligne1, e.colonne1)));
                    const int vue = droiteVisible + 1 - 2 * MargeTexteCellule;
                    for (const QString& ligne : v->texteÉcrit(l, c).split(u'\n')) {
                        const int largeur = m.horizontalAdvance(ligne.trimmed());
                        if (largeur > vue)
                            coupés.append({nomContrôle(v, m_fenêtre)
                                               + QStringLiteral(" [cellule %1, %2, plus large que la vue]").arg(l).arg(c),
                                           ligne, largeur, vue});
                    }
                    continue;
                }
                const FormatCellule& f = g->format(e.ligne1, e.colonne1);
                const QFontMetrics m(PoliceCellule(f));
                const QRect boîte = RectangleTexteCellule(r);
                const int gauche = std::max(boîte.left(), 0);
                const int droite = std::min(boîte.right(), droiteVisible - (MargeTexteCellule - 2));
                const auto tient = [&](const QString& ligne, const QString& écrite) {
                    const QRect écrit = m.boundingRect(boîte, int(AlignementTexteCellule(f.alignement, ligne)), écrite);
                    return écrit.left() >= gauche && écrit.right() <= droite;
                };
                const QStringList lignes = texte.split(u'\n');
                const QStringList écrites = v->texteÉcrit(l, c).split(u'\n');
                std::optional<QString> bulle; // lue au premier texte coupé de la cellule
                for (qsizetype i = 0; i < lignes.size(); ++i) {
                    const QString& ligne = lignes[i];
                    if (ligne.trimmed().isEmpty() || tient(ligne, ligne))
                        continue;
                    const QString écrite = écrites.value(i);
                    const QString cellule = QStringLiteral(" [cellule %1, %2]").arg(l).arg(c);
                    if (!CoupéLisible(écrite, ligne) || !tient(ligne, écrite)) {
                        coupés.append({nomContrôle(v, m_fenêtre) + cellule + QStringLiteral(" [écrit « %1 »]").arg(écrite),
                                       ligne, m.horizontalAdvance(ligne), droite - gauche + 1});
                        continue;
                    }
                    if (!bulle) {
                        const QRect montrée = r.intersected(zone).intersected(QRect(0, 0, droiteVisible + 1, zone.height()));
                        bulle = InfobulleEn(v, montrée.center());
                    }
                    if (*bulle != texte)
                        coupés.append({nomContrôle(v, m_fenêtre) + cellule
                                           + QStringLiteral(" [écrit « %1 », infobulle « %2 »]").arg(écrite, *bulle),
                                       ligne, m.horizontalAdvance(ligne), droite - gauche + 1});
                }
            }
        }
    }

    // Deux cellules d'une même colonne de la grille (toutes ses lignes montrées, celles que
    // la barre amène comprises) ne s'écrivent jamais de la même façon quand leurs textes
    // diffèrent : deux types de baies qui ne diffèrent qu'à leur fin ne se lisent pas
    // pareil une fois coupés.
    void lignesLuesPareil(const VueGrille* v)
    {
        const Grille* g = v->grille();
        if (!g)
            return;
        for (int c = 0; c < g->colonnes(); ++c) {
            if (v->largeurColonnePixels(c) <= 2 * MargeTexteCellule)
                continue;
            QMap<QString, std::pair<QString, int>> lus; // écrit → (texte, ligne)
            for (int l = 0; l < g->lignes(); ++l) {
                const QString& texte = g->texte(l, c);
                const Grille::Étendue e = g->étendue(l, c);
                if (texte.trimmed().isEmpty() || g->hauteurLigne(l) <= 0 || e.ligne1 != l || e.colonne1 != c)
                    continue;
                const QString écrit = v->texteÉcrit(l, c);
                if (const auto autre = lus.constFind(écrit); autre != lus.cend() && autre->first != texte) {
                    const QFontMetrics m(PoliceCellule(g->format(l, c)));
                    coupés.append({nomContrôle(v, m_fenêtre)
                                       + QStringLiteral(" [colonne %1 : lignes %2 et %3 écrites « %4 »]")
                                             .arg(c)
                                             .arg(autre->second)
                                             .arg(l)
                                             .arg(écrit),
                                   texte, m.horizontalAdvance(texte), m.horizontalAdvance(écrit)});
                }
                lus.insert(écrit, {texte, l});
            }
        }
    }

    // Chaque élément montré d'un arbre (ses branches ouvertes, de haut en bas, chacun
    // amené à l'écran au besoin), comme `élémentVue` le veut.
    void arbre(QTreeView* a)
    {
        const QAbstractItemModel* modèle = a->model();
        if (!modèle)
            return;
        const int hauteur = a->verticalScrollBar()->value();
        const int largeur = a->horizontalScrollBar()->value();
        const bool défile = a->horizontalScrollBar()->isVisibleTo(a);
        // Par parent et par colonne : ce que chaque élément montré écrit, et son texte.
        QMap<std::pair<QPersistentModelIndex, int>, QMap<QString, QString>> lus;
        for (QModelIndex i = modèle->index(0, 0, a->rootIndex()); i.isValid(); i = a->indexBelow(i))
            for (int colonne = 0; colonne < modèle->columnCount(i.parent()); ++colonne)
                if (!a->isColumnHidden(colonne))
                    élémentVue(a, i.siblingAtColumn(colonne), défile, lus);
        a->verticalScrollBar()->setValue(hauteur);
        a->horizontalScrollBar()->setValue(largeur);
    }

    // Un élément d'une vue (arbre, liste) : son texte tient dans la place que la vue lui
    // donne, ou il est écrit coupé, son début (au moins un caractère), « … » et rien ou sa
    // fin, dans sa place au pixel près (sans que Qt le recoupe en l'écrivant), et
    // l'infobulle de l'élément le montre entier. Deux éléments d'un même parent ne se
    // lisent jamais de la même façon. `lus` garde, par parent et par colonne, ce que
    // chaque élément déjà vu écrit, et son texte.
    void élémentVue(QAbstractItemView* a, const QModelIndex& élément, bool défile,
                    QMap<std::pair<QPersistentModelIndex, int>, QMap<QString, QString>>& lus)
    {
        QWidget* vue = a->viewport();
        const QString texte = élément.data(Qt::DisplayRole).toString();
        if (texte.isEmpty())
            return;
        const PlaceÉlément place = PlaceTexteÉlément(*a, élément, défile);
        const QFontMetrics m(place.police);
        const int largeurPlace = place.largeur;
        const int largeurTexte = m.horizontalAdvance(texte);
        const bool tient = TexteTient(texte, m, largeurPlace);
        const QString écrit = tient ? texte : TexteMontréÉlément(*a, élément);
        const QString élémentCoupé = QStringLiteral(" [élément %1]").arg(élément.row());
        QMap<QString, QString>& frères = lus[{QPersistentModelIndex(élément.parent()), élément.column()}];
        if (const auto autre = frères.constFind(écrit); autre != frères.cend() && autre.value() != texte)
            coupés.append({nomContrôle(a, m_fenêtre) + élémentCoupé
                               + QStringLiteral(" [écrit « %1 » comme « %2 »]").arg(écrit, autre.value()),
                           texte, largeurTexte, largeurPlace});
        frères.insert(écrit, texte);
        if (tient)
            return;
        // Un arbre qui écrit ses éléments entiers les passe à la ligne : la ligne de l'arbre
        // tient toutes les lignes du texte.
        if (ÉcritÉlémentsEntiers(*a) && écrit == texte) {
            int lignes = 0;
            const int hauteur = HauteurTexteÀLaLigne(texte, place.police, largeurPlace, &lignes);
            const int haute = a->visualRect(élément).height();
            if (hauteur > haute)
                coupés.append({nomContrôle(a, m_fenêtre) + élémentCoupé
                                   + QStringLiteral(" [%1 lignes de texte, %2 px dans %3 px]").arg(lignes).arg(hauteur).arg(haute),
                               texte, largeurTexte, largeurPlace});
            return;
        }
        if (!CoupéLisible(écrit, texte) || !TexteTient(écrit, m, largeurPlace)) {
            coupés.append({nomContrôle(a, m_fenêtre) + élémentCoupé + QStringLiteral(" [écrit « %1 »]").arg(écrit), texte,
                           largeurTexte, largeurPlace});
            return;
        }
        a->scrollTo(élément);
        const QRect montré = a->visualRect(élément).intersected(vue->rect());
        const QString bulle = InfobulleEn(vue, montré.center());
        if (bulle != texte)
            coupés.append({nomContrôle(a, m_fenêtre) + élémentCoupé + QStringLiteral(" [infobulle « %1 »]").arg(bulle),
                           texte, largeurTexte, largeurPlace});
    }

private:
    QWidget* m_fenêtre;
    QList<QWidget*> m_contrôles; // visibles, la fenêtre comprise
};

} // namespace textes_coupes

// La fenêtre plus grande que la zone utile de son écran, ou qui en sort : son cadre
// (barre de titre et bords compris) ne tient pas dans la zone, et ce qui en dépasse (des
// boutons, une barre de défilement, la case de fermeture) n'est pas à portée de la souris.
// Rien pour une fenêtre cachée, agrandie ou en plein écran (le gestionnaire de fenêtres la
// tient dans l'écran).
inline QList<TexteCoupé> FenêtreHorsDeLÉcran(QWidget* fenêtre)
{
    QWidget* w = fenêtre->window();
    const QScreen* écran = w->screen();
    if (!w->isVisible() || !écran || (w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return {};
    const QRect zone = écran->availableGeometry();
    const QRect cadre = w->frameGeometry();
    if (zone.contains(cadre))
        return {};
    const QString nom = QString::fromLatin1(w->metaObject()->className()) + QStringLiteral(" « ")
        + w->windowTitle().trimmed() + QStringLiteral(" »");
    const QString où = QStringLiteral(" [cadre %1 × %2 en (%3, %4), zone utile %5 × %6 en (%7, %8)]")
                          .arg(cadre.width())
                          .arg(cadre.height())
                          .arg(cadre.x())
                          .arg(cadre.y())
                          .arg(zone.width())
                          .arg(zone.height())
                          .arg(zone.x())
                          .arg(zone.y());
    QList<TexteCoupé> horsÉcran;
    if (cadre.width() > zone.width())
        horsÉcran.append({nom + QStringLiteral(" [fenêtre plus large que l'écran]") + où, w->windowTitle(),
                          cadre.width(), zone.width()});
    if (cadre.height() > zone.height())
        horsÉcran.append({nom + QStringLiteral(" [fenêtre plus haute que l'écran]") + où, w->windowTitle(),
                          cadre.height(), zone.height()});
    if (horsÉcran.isEmpty())
        horsÉcran.append({nom + QStringLiteral(" [fenêtre qui sort de l'écran]") + où, w->windowTitle(),
                          cadre.width(), zone.intersected(cadre).width()});
    return horsÉcran;
}

// Les textes coupés des contrôles visibles de la fenêtre.
inline QList<TexteCoupé> TextesCoupés(QWidget* fenêtre)
{
    QList<QWidget*> contrôles;
    contrôles << fenêtre;
    for (QWidget* w : fenêtre->findChildren<QWidget*>())
        if (w->isVisibleTo(fenêtre) && !w->isWindow())
            contrôles << w;
    textes_coupes::Examen examen(fenêtre, contrôles);
    for (QWidget* w : contrôles) {
        if (auto* l = qobject_cast<QLabel*>(w))
            examen.étiquette(l);
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            examen.bouton(b);
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            examen.cadre(g);
        else if (auto* t = qobject_cast<QTabBar*>(w))
            examen.onglets(t);
        else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            // L'éditeur d'une liste déroulante modifiable est vu avec sa liste.
            if (!qobject_cast<QComboBox*>(w->parentWidget()))
                examen.boîte(e);
        } else if (auto* c = qobject_cast<QComboBox*>(w))
            examen.liste(c);
        else if (auto* z = qobject_cast<QPlainTextEdit*>(w))
            examen.zoneTexte(z, z->toPlainText());
        else if (auto* z = qobject_cast<QTextEdit*>(w))
            examen.zoneTexte(z, z->toPlainText());
        else if (auto* lw = qobject_cast<QListWidget*>(w))
            examen.élémentsListe(lw);
        else if (auto* h = qobject_cast<QHeaderView*>(w))
            examen.entêtes(h);
        else if (auto* v = qobject_cast<VueGrille*>(w)) {
            examen.grille(v);
            examen.lignesLuesPareil(v);
        }
        else if (auto* a = qobject_cast<QTreeView*>(w))
            examen.arbre(a);
    }
    examen.coupés += FenêtreHorsDeLÉcran(fenêtre);
    return examen.coupés;
}

// Les nombres des grilles de la fenêtre que leur cellule n'écrit pas à sa droite alors que
// son format laisse le code général les y mettre : un nombre aux milliers séparés
// (« 1 352 ») écrit à gauche d'une colonne dont les autres nombres sont à droite.
inline QList<TexteCoupé> NombresMalAlignés(QWidget* fenêtre)
{
    QList<TexteCoupé> décalés;
    for (VueGrille* v : fenêtre->findChildren<VueGrille*>()) {
        const Grille* g = v->grille();
        if (!g || !v->isVisibleTo(fenêtre))
            continue;
        const QRect zone = v->zoneCellules();
        for (int l = 0; l < g->lignes(); ++l) {
            for (int c = 0; c < g->colonnes(); ++c) {
                const QString texte = g->texte(l, c);
                const Grille::Étendue e = g->étendue(l, c);
                if (!TexteNumérique(texte) || e.ligne1 != l || e.colonne1 != c)
                    continue;
                const FormatCellule& f = g->format(l, c);
                const QRect r = v->rectangleÉtendue(l, c);
                if (f.alignement != AlignementCellule::Général || r.width() <= 2 * MargeTexteCellule
                    || !r.intersects(zone))
                    continue;
                const QRect boîte = RectangleTexteCellule(r);
                const QFontMetrics m(PoliceCellule(f));
                const QRect écrit = m.boundingRect(boîte, int(AlignementTexteCellule(f.alignement, texte)), texte);
                if (écrit.right() < boîte.right() - 1)
                    décalés.append({textes_coupes::nomContrôle(v, fenêtre)
                                        + QStringLiteral(" [cellule %1, %2, écrit de %3 à %4 px dans %5 à %6 px]")
                                              .arg(l)
                                              .arg(c)
                                              .arg(écrit.left())
                                              .arg(écrit.right())
                                              .arg(boîte.left())
                                              .arg(boîte.right()),
                                    texte, écrit.width(), boîte.width()});
            }
        }
    }
    return décalés;
}

// Les lignes de grilles coupées en hauteur : une ligne qui porte un texte et que le bas de
// sa grille, ou du cadre qui la montre, coupe au travers de ses lettres, dans une fenêtre
// dont les grilles sont faites pour montrer des lignes entières (une grille qui défile
// aussi : sa barre amène les lignes suivantes, entières).
inline QList<TexteCoupé> LignesCoupéesEnHauteur(QWidget* fenêtre)
{
    QList<TexteCoupé> coupées;
    for (VueGrille* v : fenêtre->findChildren<VueGrille*>()) {
        const Grille* g = v->grille();
        if (!g || !v->isVisibleTo(fenêtre))
            continue;
        // Le bas montré : celui des cellules, et celui que les parents de la grille laissent.
        const QRect visible = textes_coupes::rectangleVisible(v, fenêtre).translated(-v->mapTo(fenêtre, QPoint(0, 0)));
        const int bas = std::min(v->zoneCellules().bottom(), visible.bottom());
        for (int l = 0; l < g->lignes(); ++l) {
            for (int c = 0; c < g->colonnes(); ++c) {
                const QString texte = g->texte(l, c);
                if (texte.trimmed().isEmpty())
                    continue;
                const QRect r = v->rectangleCellule(l, c);
                if (r.isEmpty() || r.width() <= 2 * MargeTexteCellule)
                    continue;
                const FormatCellule& f = g->format(l, c);
                const QFontMetrics m(PoliceCellule(f));
                const QRect écrit = m.boundingRect(RectangleTexteCellule(v->rectangleÉtendue(l, c)),
                                                   int(AlignementTexteCellule(f.alignement, texte)), texte);
                if (écrit.top() <= bas && écrit.bottom() > bas + 1)
                    coupées.append({textes_coupes::nomContrôle(v, fenêtre)
                                        + QStringLiteral(" [ligne %1, colonne %2, hauteur]").arg(l).arg(c),
                                    texte, écrit.height(), std::max(0, bas - écrit.top() + 1)});
            }
        }
    }
    return coupées;
}

// Les lignes des zones de texte de plusieurs lignes que le bas de leur zone coupe au travers
// de leurs lettres : la dernière ligne montrée doit l'être entière (les suivantes se font
// défiler).
inline QList<TexteCoupé> ZonesCoupéesEnHauteur(QWidget* fenêtre)
{
    QList<TexteCoupé> coupées;
    for (QPlainTextEdit* z : fenêtre->findChildren<QPlainTextEdit*>()) {
        if (!z->isVisibleTo(fenêtre) || z->toPlainText().trimmed().isEmpty())
            continue;
        const int bas = z->viewport()->height();
        for (QTextBlock b = z->document()->firstBlock(); b.isValid(); b = b.next()) {
            const QTextLayout* disposition = b.layout();
            for (int i = 0; disposition && i < disposition->lineCount(); ++i) {
                const QTextLine ligne = disposition->lineAt(i);
                QTextCursor curseur(b);
                curseur.setPosition(b.position() + ligne.textStart());
                const QRect r = z->cursorRect(curseur);
                if (r.top() < bas && r.bottom() >= bas)
                    coupées.append({textes_coupes::nomContrôle(z, fenêtre) + QStringLiteral(" [ligne coupée en hauteur]"),
                                    b.text().mid(ligne.textStart(), ligne.textLength()), r.height(), bas - r.top()});
            }
        }
    }
    return coupées;
}
