/*
 * Keeps the floor library as a flat list where each node names its parent by identity, so children
 * and ancestors are found by searching that list. construit fills it from the folders,
 * restaureSélection ticks the saved choices, and MarqueCheck carries a tick down to the
 * descendants and back up to the root. fixeCoche changes one node only, so MarqueCheck has to
 * follow it. Places shift when a node is removed, so methods look the place up again from the
 * identity before writing.
 */
#include "floorheating/arbre_planchers.h"

#include "core/ordre_francais.h"

#include <QDir>

namespace TextesArbre {
const QString Racine = QStringLiteral("Planchers/Plafonds");
const QString NouveauRevêtement = QStringLiteral("Revêtement ");
const QString NouveauPlancher = QStringLiteral("Nouveau");
const QString PréfixeRevêtement = QStringLiteral("N002-");
const QString PréfixePlancher = QStringLiteral("N003-");
} // namespace TextesArbre

namespace {
const QString CléRacine = QStringLiteral("root");
constexpr Couleur Rouge = 255;
constexpr Couleur Noir = 0;
} // namespace

const QList<PositionPlancher>& PositionsArbre()
{
    static const QList<PositionPlancher> positions = {
        {QStringLiteral("Intermédiaire entre locaux chauffés"), QStringLiteral("N001-Intermédiaire")},
        {QStringLiteral("Sur porche extérieur"), QStringLiteral("N001-Extérieur")},
        {QStringLiteral("Sur sous-sol non chauffé"), QStringLiteral("N001-SousSol")},
        {QStringLiteral("Sous terrasse extérieure"), QStringLiteral("N001-Terrasse")},
        {QStringLiteral("Sur terre plein"), QStringLiteral("N001-TerrePlein")},
    };
    return positions;
}

QStringList OrdreParcoursPositions()
{
    return {QStringLiteral("Intermédiaire entre locaux chauffés"), QStringLiteral("Sous terrasse extérieure"),
            QStringLiteral("Sur porche extérieur"), QStringLiteral("Sur sous-sol non chauffé"),
            QStringLiteral("Sur terre plein")};
}

// Turns an identity into a 0-based place by linear search; identity 0 and a removed node both give
// -1, to be ruled out before indexing.
int ArbrePlanchers::place(IdNoeud id) const
{
    if (id == 0)
        return -1;
    for (int i = 0; i < m_noeuds.size(); ++i) {
        if (m_noeuds.at(i).id == id)
            return i;
    }
    return -1;
}

// The pointer aims into the list itself, so it must not be kept across ajoute, retire or vide.
const NoeudPlancher* ArbrePlanchers::noeud(IdNoeud id) const
{
    const int p = place(id);
    return p < 0 ? nullptr : &m_noeuds.at(p);
}

int ArbrePlanchers::indice(IdNoeud id) const
{
    return place(id) + 1;
}

IdNoeud ArbrePlanchers::idIndice(int i) const
{
    return i >= 1 && i <= m_noeuds.size() ? m_noeuds.at(i - 1).id : 0;
}

GenreNoeud ArbrePlanchers::genre(IdNoeud id) const
{
    const NoeudPlancher* n = noeud(id);
    if (!n)
        return GenreNoeud::Aucun;
    const QString tête = n->clé.left(4);
    if (tête == u"root")
        return GenreNoeud::Racine;
    if (tête == u"N001")
        return GenreNoeud::Position;
    if (tête == u"N002")
        return GenreNoeud::Revêtement;
    if (tête == u"N003")
        return GenreNoeud::Plancher;
    return GenreNoeud::Aucun;
}

IdNoeud ArbrePlanchers::parent(IdNoeud id) const
{
    const NoeudPlancher* n = noeud(id);
    return n ? n->parent : 0;
}

QList<IdNoeud> ArbrePlanchers::enfants(IdNoeud id) const
{
    QList<IdNoeud> r;
    // The root has 0 as its parent, so without this test it would come out as a child of « no node
    // ».
    if (id == 0)
        return r;
    for (const NoeudPlancher& n : m_noeuds) {
        if (n.parent == id)
            r << n.id;
    }
    return r;
}

IdNoeud ArbrePlanchers::position(const QString& texte) const
{
    for (const NoeudPlancher& n : m_noeuds) {
        if (n.texte == texte && genre(n.id) == GenreNoeud::Position)
            return n.id;
    }
    return 0;
}

void ArbrePlanchers::vide()
{
    // m_prochain keeps its value, so an identity held from before a rebuild finds nothing in the
    // new tree instead of another node.
    m_noeuds.clear();
}

IdNoeud ArbrePlanchers::ajoute(IdNoeud parent, const QString& clé, const QString& texte)
{
    NoeudPlancher n;
    n.id = m_prochain++;
    n.clé = clé;
    n.texte = texte;
    n.parent = parent;
    m_noeuds << n;
    return n.id;
}

void ArbrePlanchers::retire(IdNoeud id)
{
    // enfants returns a separate list, so the recursion can shrink m_noeuds while this loop runs.
    // The node's own place is sought afterwards, as the removals may have shifted it.
    for (IdNoeud e : enfants(id))
        retire(e);
    const int p = place(id);
    if (p >= 0)
        m_noeuds.removeAt(p);
}

// The kind is read from the key, so a key with another prefix would also change the node's level.
// Children stay attached, being tied by identity.
void ArbrePlanchers::renomme(IdNoeud id, const QString& texte, const QString& clé)
{
    const int p = place(id);
    if (p < 0)
        return;
    m_noeuds[p].texte = texte;
    m_noeuds[p].clé = clé;
}

void ArbrePlanchers::fixeCoche(IdNoeud id, bool coché)
{
    const int p = place(id);
    if (p >= 0)
        m_noeuds[p].coché = coché;
}

// Compares across the whole tree, not just among siblings: « N002-Bois » under one position is
// taken for the others too.
bool ArbrePlanchers::cléPrise(const QString& clé, IdNoeud sauf) const
{
    for (const NoeudPlancher& n : m_noeuds) {
        if (n.id != sauf && n.clé == clé)
            return true;
    }
    return false;
}

QStringList ArbrePlanchers::noms(IdNoeud id) const
{
    QStringList r;
    // Climbs from the node and prepends each text, so the list runs from position to floor. An
    // unknown identity has the kind Aucun and gives an empty list.
    for (IdNoeud i = id; i != 0; i = parent(i)) {
        const GenreNoeud g = genre(i);
        if (g == GenreNoeud::Racine || g == GenreNoeud::Aucun)
            break;
        r.prepend(noeud(i)->texte);
    }
    return r;
}

void ArbrePlanchers::construit(const QString& dossierBibliothèque)
{
    vide();
    const IdNoeud racine = ajoute(0, CléRacine, TextesArbre::Racine);
    for (const PositionPlancher& p : PositionsArbre())
        ajoute(racine, p.clé, p.texte);
    const QDir bibliothèque(dossierBibliothèque);
    for (const QString& nomPosition : OrdreParcoursPositions()) {
        // Both position lists hold the same five texts; a name absent from PositionsArbre would
        // give 0 here and leave its coverings without a parent.
        const IdNoeud idPosition = position(nomPosition);
        const QDir dossierPosition(bibliothèque.filePath(nomPosition));
        if (!dossierPosition.exists())
            continue;
        const QStringList revêtements = NomsEnFrançais(dossierPosition, {}, QDir::Dirs);
        for (const QString& revêtement : revêtements) {
            const IdNoeud idRevêtement = ajoute(idPosition, TextesArbre::PréfixeRevêtement + revêtement, revêtement);
            const QDir dossierRevêtement(dossierPosition.filePath(revêtement));
            const QStringList fichiers = NomsEnFrançais(dossierRevêtement, {QStringLiteral("*.txt")}, QDir::Files);
            for (const QString& fichier : fichiers) {
                const QString nom = fichier.left(fichier.size() - 4);
                ajoute(idRevêtement, TextesArbre::PréfixePlancher + nom, nom);
            }
        }
    }
}

// Matches the texts at all three levels, as the same file name may exist in several coverings. A
// choice that matches no node is skipped, and ticks already set stay.
IdNoeud ArbrePlanchers::restaureSélection(const QList<Choix>& choix)
{
    IdNoeud dernier = 0;
    for (const Choix& c : choix) {
        const QString nom = c.fichier.left(std::max<qsizetype>(c.fichier.size() - 4, 0));
        for (int i = 1; i < m_noeuds.size(); ++i) {
            const NoeudPlancher& n = m_noeuds.at(i);
            if (genre(n.id) != GenreNoeud::Plancher || n.texte != nom)
                continue;
            const IdNoeud idRev = n.parent;
            if (genre(idRev) != GenreNoeud::Revêtement || noeud(idRev)->texte != c.revêtement)
                continue;
            const IdNoeud idPos = parent(idRev);
            if (genre(idPos) != GenreNoeud::Position || noeud(idPos)->texte != c.position)
                continue;
            // The tick is set first because MarqueCheck reads it from the node to know what to
            // propagate.
            fixeCoche(n.id, true);
            dernier = n.id;
            MarqueCheck(n.id);
        }
    }
    return dernier;
}

// A new node starts in the system text colour; a floor turns red or black only once a propagation
// reaches it.
void ArbrePlanchers::colorePlancher(NoeudPlancher& n)
{
    n.couleur = n.coché ? Rouge : Noir;
}

// Works in two passes: the switch hands the node's state to its descendants or, for a floor,
// updates its covering; then positions and root are worked out again from what lies below. With
// two floors in a covering, ticking one leaves the covering unticked, and ticking the second ticks
// it.
void ArbrePlanchers::MarqueCheck(IdNoeud désigné)
{
    const int p = place(désigné);
    if (p < 0)
        return;
    const bool état = m_noeuds.at(p).coché;
    // Indexes without testing the place, so it must only be given identities known to be in the
    // tree.
    auto fixe = [&](IdNoeud id, bool coché, bool colore) {
        const int q = place(id);
        m_noeuds[q].coché = coché;
        if (colore)
            colorePlancher(m_noeuds[q]);
    };

    switch (genre(désigné)) {
    case GenreNoeud::Racine:
        for (int i = 1; i < m_noeuds.size(); ++i) {
            m_noeuds[i].coché = état;
            if (genre(m_noeuds.at(i).id) == GenreNoeud::Plancher)
                colorePlancher(m_noeuds[i]);
        }
        // Every node now has the same state, so nothing is left to work out upwards.
        return;
    case GenreNoeud::Position:
        for (IdNoeud r : enfants(désigné)) {
            fixe(r, état, false);
            for (IdNoeud f : enfants(r))
                fixe(f, état, true);
        }
        break;
    case GenreNoeud::Revêtement:
        for (IdNoeud f : enfants(désigné))
            fixe(f, état, true);
        break;
    case GenreNoeud::Plancher: {
        colorePlancher(m_noeuds[p]);
        const IdNoeud rev = parent(désigné);
        if (place(rev) >= 0) {
            bool tous = true;
            for (IdNoeud f : enfants(rev))
                tous = tous && noeud(f)->coché;
            fixe(rev, tous, false);
        }
        break;
    }
    case GenreNoeud::Aucun:
        return;
    }

    // Positions d'après leurs revêtements, racine d'après tout l'arbre.
    for (const PositionPlancher& pos : PositionsArbre()) {
        const IdNoeud idPos = position(pos.texte);
        const QList<IdNoeud> revêtements = enfants(idPos);
        // « All ticked » is true of an empty list: without this test a position with no covering
        // would be ticked at each pass. It keeps its own tick instead.
        if (idPos == 0 || revêtements.isEmpty())
            continue;
        bool tous = true;
        for (IdNoeud r : revêtements)
            tous = tous && noeud(r)->coché;
        fixe(idPos, tous, false);
    }
    bool tous = true;
    // Positions without coverings count here too: one left unticked keeps the root unticked even
    // when all floors are ticked.
    for (int i = 1; i < m_noeuds.size(); ++i)
        tous = tous && m_noeuds.at(i).coché;
    if (!m_noeuds.isEmpty())
        m_noeuds[0].coché = tous;
}

QList<IdNoeud> ArbrePlanchers::planchersCochés() const
{
    QList<IdNoeud> r;
    for (int i = 1; i < m_noeuds.size(); ++i) {
        const NoeudPlancher& n = m_noeuds.at(i);
        if (n.coché && genre(n.id) == GenreNoeud::Plancher)
            r << n.id;
    }
    return r;
}
