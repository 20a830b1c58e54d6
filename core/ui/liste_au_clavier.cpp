#include "core/ui/liste_au_clavier.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>

namespace {

// Le texte tel que la recherche le compare : sans accents ni majuscules, les lettres liées
// déliées (« Bœrsch » se cherche « boe »), l'apostrophe typographique droite.
QString Plié(const QString& texte)
{
    const QString décomposé = texte.normalized(QString::NormalizationForm_D);
    QString plié;
    plié.reserve(décomposé.size());
    for (const QChar c : décomposé) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        switch (c.unicode()) {
        case 0x0153: plié += QStringLiteral("oe"); break; // œ
        case 0x0152: plié += QStringLiteral("oe"); break; // Œ
        case 0x00E6: plié += QStringLiteral("ae"); break; // æ
        case 0x00C6: plié += QStringLiteral("ae"); break; // Æ
        case 0x2019: plié += u'\''; break;               // ’
        default: plié += c; break;
        }
    }
    return plié.toCaseFolded();
}

bool EstTab(const QKeyEvent& k)
{
    return k.key() == Qt::Key_Tab || k.key() == Qt::Key_Backtab;
}

bool EstArrière(const QKeyEvent& k)
{
    return k.key() == Qt::Key_Backtab || k.modifiers().testFlag(Qt::ShiftModifier);
}

bool EstEntrée(const QKeyEvent& k)
{
    return k.key() == Qt::Key_Return || k.key() == Qt::Key_Enter;
}

// Une touche qui se déplace dans une liste.
bool EstDéplacement(const QKeyEvent& k)
{
    switch (k.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

// Le texte qu'une touche tape (rien avec Ctrl, Alt ou Méta, ni pour une touche de commande).
QString TexteTapé(const QKeyEvent& k)
{
    if (k.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return {};
    const QString t = k.text();
    for (const QChar c : t)
        if (!c.isPrint())
            return {};
    return t;
}

} // namespace

int EntréeCherchée(const QStringList& entrées, const QString& lettres)
{
    const QString cherché = Plié(lettres);
    if (cherché.isEmpty())
        return -1;
    QStringList pliées;
    pliées.reserve(entrées.size());
    for (const QString& e : entrées)
        pliées << Plié(e);
    for (int i = 0; i < pliées.size(); ++i)
        if (pliées.at(i).startsWith(cherché))
            return i;
    for (int i = 0; i < pliées.size(); ++i)
        if (pliées.at(i).contains(cherché))
            return i;
    return -1;
}

ListeAuClavier::ListeAuClavier(QComboBox& liste, Genre genre)
    : QObject(&liste)
    , m_liste(liste)
    , m_vue(liste.view())
    , m_genre(genre)
{
    setObjectName(QStringLiteral("ListeAuClavier"));
    // La boîte d'une liste éditable garde ce qu'on y tape : pas de fin de mot ajoutée.
    if (liste.isEditable())
        liste.setCompleter(nullptr);
    liste.installEventFilter(this);
    if (m_vue) {
        m_objetVue = m_vue.data();
        m_vue->installEventFilter(this);
        if (QWidget* cadre = m_vue->parentWidget()) {
            m_cadreVue = cadre;
            cadre->installEventFilter(this);
        }
    }
}

ListeAuClavier* ListeAuClavier::De(const QComboBox& liste)
{
    for (QObject* o : liste.children())
        if (auto* c = qobject_cast<ListeAuClavier*>(o))
            return c;
    return nullptr;
}

ListeAuClavier* ListeAuClavier::Pose(QComboBox& liste, Genre genre)
{
    if (ListeAuClavier* déjà = De(liste))
        return déjà;
    return new ListeAuClavier(liste, genre);
}

QStringList ListeAuClavier::entrées() const
{
    QStringList e;
    e.reserve(m_liste.count());
    for (int i = 0; i < m_liste.count(); ++i)
        e << m_liste.itemText(i);
    return e;
}

int ListeAuClavier::entréeMontrée() const
{
    if (!m_vue)
        return -1;
    const QModelIndex i = m_vue->currentIndex();
    return i.isValid() && i.flags().testFlag(Qt::ItemIsEnabled) ? i.row() : -1;
}

void ListeAuClavier::montre(int entrée)
{
    if (!m_vue || entrée < 0 || entrée >= m_liste.count())
        return;
    const QModelIndex i = m_liste.model()->index(entrée, m_liste.modelColumn(), m_liste.rootModelIndex());
    m_vue->setCurrentIndex(i);
    m_vue->scrollTo(i);
}

void ListeAuClavier::cherche(const QString& ajout, bool retour)
{
    if (retour) {
        if (m_lettres.isEmpty())
            return;
        m_lettres.chop(1);
    } else {
        m_lettres += ajout;
    }
    // Sans lettres, l'entrée de la liste ; sans entrée qui convienne, la liste ne bouge pas.
    const int entrée = m_lettres.isEmpty() ? m_liste.currentIndex() : EntréeCherchée(entrées(), m_lettres);
    if (entrée >= 0)
        montre(entrée);
}

void ListeAuClavier::choisit(int entrée)
{
    const QPointer<ListeAuClavier> moi(this);
    m_liste.hidePopup();
    if (entrée < 0 || entrée >= m_liste.count())
        return;
    m_liste.setCurrentIndex(entrée);
    const QString texte = m_liste.itemText(entrée);
    emit m_liste.activated(entrée);
    if (moi)
        emit m_liste.textActivated(texte);
}

void ListeAuClavier::passe(bool arrière, bool choisi)
{
    if (m_genre == Genre::Flottante) {
        if (!choisi)
            emit quittee(arrière);
        return;
    }
    // Le contrôle suivant (ou précédent) du dialogue, comme Tab le donne à la liste fermée.
    if (!m_liste.isVisible() || !m_liste.hasFocus())
        return;
    QKeyEvent tab(QEvent::KeyPress, arrière ? Qt::Key_Backtab : Qt::Key_Tab,
                  arrière ? Qt::ShiftModifier : Qt::NoModifier);
    m_renvoi = true;
    QCoreApplication::sendEvent(&m_liste, &tab);
    m_renvoi = false;
}

bool ListeAuClavier::toucheListeFermée(QEvent* e)
{
    const auto& k = *static_cast<QKeyEvent*>(e);
    const bool flottante = m_genre == Genre::Flottante;
    if (EstTab(k)) {
        if (!flottante || (k.modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        emit quittee(EstArrière(k));
        return true;
    }
    if (EstEntrée(k)) {
        if (!flottante)
            return false;
        // L'entrée que la liste montre, choisie comme d'un clic.
        if (m_liste.currentIndex() >= 0)
            choisit(m_liste.currentIndex());
        return true;
    }
    if (k.key() == Qt::Key_Escape) {
        if (!flottante)
            return false;
        emit abandonnee();
        return true;
    }
    if (k.modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))
        return false;
    // Les flèches ouvrent la liste, sans rien choisir ; Gauche et Droite n'y font rien.
    if (EstDéplacement(k)) {
        m_liste.showPopup();
        return true;
    }
    if (k.key() == Qt::Key_Left || k.key() == Qt::Key_Right || k.key() == Qt::Key_Backspace)
        return true;
    // Espace ouvre la liste ; une lettre l'ouvre et y cherche.
    const QString texte = TexteTapé(k);
    if (texte.isEmpty() || texte == QStringLiteral(" "))
        return false;
    m_liste.showPopup();
    cherche(texte);
    return true;
}

bool ListeAuClavier::toucheListeÉditable(QEvent* e)
{
    // Les flèches et les pages ouvrent la liste sans rien choisir ; le reste va à la boîte
    // (Ctrl avec une flèche aussi, comme Alt + Bas qui ouvre la liste).
    const auto& k = *static_cast<QKeyEvent*>(e);
    if (k.modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))
        return false;
    switch (k.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        m_liste.showPopup();
        return true;
    default:
        return false;
    }
}

bool ListeAuClavier::toucheListeOuverte(QEvent* e)
{
    const auto& k = *static_cast<QKeyEvent*>(e);
    if (EstTab(k)) {
        if (k.modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return true;
        const int entrée = entréeMontrée();
        const bool change = entrée >= 0 && entrée != m_liste.currentIndex();
        if (change)
            choisit(entrée);
        else
            m_liste.hidePopup();
        passe(EstArrière(k), change);
        return true;
    }
    if (EstEntrée(k)) {
        const int entrée = entréeMontrée();
        if (entrée >= 0)
            choisit(entrée);
        else
            m_liste.hidePopup();
        return true;
    }
    if (k.key() == Qt::Key_Escape) {
        m_liste.hidePopup();
        return true;
    }
    if (k.key() == Qt::Key_Backspace) {
        cherche({}, true);
        return true;
    }
    if (EstDéplacement(k)) {
        // Les flèches mènent la liste : la recherche suivante repart de rien.
        m_lettres.clear();
        return false;
    }
    const QString texte = TexteTapé(k);
    if (texte.isEmpty())
        return false;
    // Un blanc au début ne cherche rien (il choisirait la première entrée qui en porte un).
    if (m_lettres.isEmpty() && texte.trimmed().isEmpty())
        return true;
    cherche(texte);
    return true;
}

bool ListeAuClavier::eventFilter(QObject* objet, QEvent* e)
{
    if (m_renvoi)
        return false;
    if (objet == &m_liste) {
        // Une liste dont le texte se tape garde la frappe de sa boîte. Les autres événements
        // (ceux de sa destruction compris) ne la lisent pas.
        const QEvent::Type genre = e->type();
        if (genre != QEvent::KeyPress && genre != QEvent::InputMethod && genre != QEvent::Wheel)
            return false;
        if (m_liste.isEditable())
            return genre == QEvent::Wheel || (genre == QEvent::KeyPress && toucheListeÉditable(e));
        switch (genre) {
        case QEvent::KeyPress:
            return toucheListeFermée(e);
        case QEvent::InputMethod: {
            // Un caractère composé : une lettre comme une autre.
            const QString texte = static_cast<QInputMethodEvent*>(e)->commitString();
            if (texte.isEmpty())
                return false;
            m_liste.showPopup();
            cherche(texte);
            return true;
        }
        case QEvent::Wheel:
            // La molette ne change pas l'entrée d'une liste fermée.
            return true;
        default:
            return false;
        }
    }
    if (m_objetVue && objet == m_objetVue) {
        switch (e->type()) {
        case QEvent::ShortcutOverride: {
            // Entrée, Tab et Échap restent à la liste ouverte, qui les traite à leur appui.
            const auto& k = *static_cast<QKeyEvent*>(e);
            if (EstEntrée(k) || EstTab(k) || k.key() == Qt::Key_Escape) {
                e->accept();
                return true;
            }
            return false;
        }
        case QEvent::KeyPress:
            return toucheListeOuverte(e);
        case QEvent::InputMethod: {
            const QString texte = static_cast<QInputMethodEvent*>(e)->commitString();
            if (texte.isEmpty())
                return false;
            cherche(texte);
            return true;
        }
        default:
            return false;
        }
    }
    // La liste qui s'ouvre : une recherche nouvelle.
    if (m_cadreVue && objet == m_cadreVue && e->type() == QEvent::Show)
        m_lettres.clear();
    return false;
}
