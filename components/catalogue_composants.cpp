#include "components/catalogue_composants.h"

#include "components/champs_composants.h"
#include "components/fichier_composant.h"
#include "components/port_feuille_u.h"
#include "core/cp1252.h"
#include "core/dossier_programme.h"
#include "core/fichiers.h"
#include "core/messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString Titre = QStringLiteral("Vestrane");
const QString Extension = QStringLiteral(".txt");

// Entrée d'un dossier qui porte ce nom, quelle que soit sa casse.
enum class Entrée { Absente, Exacte, AutreCasse };

Entrée cherche(const QString& dossier, const QString& nom, QFileInfo* trouvée = nullptr)
{
    const QFileInfoList liste =
        QDir(dossier).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    Entrée r = Entrée::Absente;
    for (const QFileInfo& f : liste) {
        if (f.fileName() == nom) {
            if (trouvée)
                *trouvée = f;
            return Entrée::Exacte;
        }
        if (f.fileName().compare(nom, Qt::CaseInsensitive) == 0)
            r = Entrée::AutreCasse;
    }
    return r;
}

// Crée le dossier `chemin` ; faux avec le message qui le nomme et dit pourquoi.
bool créeDossier(const QString& chemin, QString* échec)
{
    QString cause;
    if (CréeDossier(chemin, &cause))
        return true;
    *échec = QStringLiteral("Impossible de créer le dossier « %1 » (%2).").arg(QDir::cleanPath(chemin), cause);
    return false;
}

// Dossier `nom` dans `parent` : le prend quand il existe sous ce nom exact, le crée quand
// aucune entrée ne porte ce nom ; faux sinon. Un nom pris (dans une autre casse, par un
// fichier) laisse `échec` vide : c'est le nom qui ne va pas ; une création refusée (disque
// plein, dossier en lecture seule, droits) y met le dossier et sa cause.
bool dossierDe(const QString& parent, const QString& nom, QString* échec)
{
    QFileInfo f;
    switch (cherche(parent, nom, &f)) {
    case Entrée::Exacte:
        return f.isDir() && !f.isSymLink();
    case Entrée::AutreCasse:
        return false;
    case Entrée::Absente:
        break;
    }
    return créeDossier(parent + u'/' + nom, échec);
}

} // namespace

QStringList LégendesComposant()
{
    return {QStringLiteral("Catégorie : "),
            QStringLiteral("Variété : "),
            QStringLiteral("Composant : "),
            QStringLiteral("Références : "),
            QStringLiteral("Masse volumique sèche (kg/") + QStringLiteral("m³") + QStringLiteral(") : "),
            QStringLiteral("Conductibilité thermique utile (W/(m.K) : "),
            QStringLiteral("Capacité thermique (J/(kg.K) : "),
            QStringLiteral("Facteur de résistance à la diffusion de vapeur d'eau (sec) : "),
            QStringLiteral("Facteur de résistance à la diffusion de vapeur d'eau (humide) : "),
            QStringLiteral("Commentaire : ")};
}

bool NomDeCataloguePermis(const QString& nom)
{
    return DossierProgramme::nomSûr(nom) && !nom.startsWith(u'.');
}

CatalogueComposants::CatalogueComposants(QString dossier, PortFeuilleU& feuille, Messages& messages)
    : m_dossier(QDir::cleanPath(dossier))
    , m_feuille(feuille)
    , m_messages(messages)
{
}

CatalogueComposants::~CatalogueComposants() = default;

QString CatalogueComposants::CheminNoeudArbre() const
{
    if (m_nomsNœud.isEmpty())
        return {};
    return m_dossier + u'/' + m_nomsNœud.join(u'/');
}

void CatalogueComposants::fermeLameAir()
{
    if (!m_lameAir)
        return;
    m_lameAir->recalculeSiNécessaire();
    m_lameAir.reset();
    ++m_versionLameAir;
}

void CatalogueComposants::Form_Load()
{
    m_composantMontré = false;
    m_boutonsComposant = false;
    m_état = ÉtatCatalogue::Affichage;
    reconstruitTroisNiveaux();
    m_message = MessageSélectionner;
}

void CatalogueComposants::reconstruitTroisNiveaux()
{
    m_arbre.vide();
    CréeArbreTroisNiveaux(m_arbre, m_dossier);
    m_arbre.replieSaufRacine();
    m_sélection = 0;
    m_choixEnAttente = false;
    ++m_versionArbre;
}

std::optional<QStringList> CatalogueComposants::nomsDuNœud(int nœud) const
{
    if (nœud <= 0 || nœud >= m_arbre.taille())
        return std::nullopt;
    QStringList noms;
    for (int n = nœud; m_arbre.nœud(n).parent >= 0; n = m_arbre.nœud(n).parent) {
        if (!DossierProgramme::nomSûr(m_arbre.nœud(n).texte))
            return std::nullopt;
        noms.prepend(m_arbre.nœud(n).texte);
    }
    return noms;
}

void CatalogueComposants::cacheComposant(const QString& message)
{
    m_composantMontré = false;
    m_message = message;
}

QString CatalogueComposants::fichierComposant(int nœud) const
{
    const auto noms = nomsDuNœud(nœud);
    if (!noms)
        return {};
    const QString parent = QFileInfo(m_dossier + u'/' + noms->join(u'/')).path();
    QFileInfo f;
    if (cherche(parent, m_arbre.nœud(nœud).texte + Extension, &f) != Entrée::Exacte || !f.isFile())
        return {};
    return f.filePath();
}

void CatalogueComposants::sélectionne(int nœud)
{
    if (nœud < 0 || nœud >= m_arbre.taille() || nœud == m_sélection)
        return;
    m_sélection = nœud;
    m_choixEnAttente = true;
}

void CatalogueComposants::prendSélection()
{
    TreeViewCtl_NodeClick(m_sélection);
}

void CatalogueComposants::TreeViewCtl_NodeClick(int nœud)
{
    if (nœud < 0 || nœud >= m_arbre.taille())
        return;
    m_sélection = nœud;
    m_choixEnAttente = false;
    const NœudArbre& n = m_arbre.nœud(nœud);
    const int ligne = m_feuille.ligneCourante();
    const bool ligneÉditable = m_feuille.ligneÉditable(ligne);

    // 1. Le panneau des lames d'air se ferme ; la ligne courante attend d et λ.
    fermeLameAir();
    if (ligneÉditable) {
        m_feuille.fixeCelluleCourante(ligne, ChampFeuilleU::Conductivité);
        m_feuille.marqueSaisie(ligne, ChampFeuilleU::Conductivité);
        m_feuille.fixeCelluleCourante(ligne, ChampFeuilleU::Épaisseur);
        m_feuille.marqueSaisie(ligne, ChampFeuilleU::Épaisseur);
    }

    // 2. Le fichier du composant : « <chemin du nœud>.txt », sous ce nom exact.
    const auto noms = nomsDuNœud(nœud);
    const QString cheminFichier = fichierComposant(nœud);
    const bool composant = !cheminFichier.isEmpty();

    // 3. « Lame d'air » : le panneau s'ouvre et écrit la lame par défaut.
    if (n.texte == NomLameAir && ligneÉditable) {
        m_lameAir = std::make_unique<LameAirRésistance>(m_feuille, m_messages);
        ++m_versionLameAir;
        m_lameAir->charge();
    }

    // 4. Le nœud cliqué.
    m_nomsNœud = noms.value_or(QStringList());
    m_extensionNœud = composant ? Extension : QString();

    // 5. Un composant est montré et remis à la feuille.
    if (composant) {
        auto partagé = std::make_unique<ComposantPartagé>(cheminFichier);
        ComposantLu lu;
        bool existe = false;
        QString erreur;
        if (!partagé->lit(&lu, &existe, &erreur) || !existe) {
            if (erreur.isEmpty())
                erreur = QStringLiteral("Le composant « %1 » n'existe plus.").arg(n.texte);
            m_messages.affiche(erreur, BoutonsMessage::Ok, IcôneMessage::Critique, Titre);
            cacheComposant(MessageSélectionner);
            m_boutonsComposant = false;
            return;
        }
        m_lu = std::move(lu);
        m_partagé = std::move(partagé);
        montreValeursLues();
        m_valeurs[CaseComposant::Catégorie] = m_arbre.nœud(m_arbre.ancêtre(nœud, 1)).texte;
        m_valeurs[CaseComposant::Variété] = n.parent >= 0 ? m_arbre.nœud(n.parent).texte : QString();
        m_valeurs[CaseComposant::Composant] = n.texte;
        m_composantMontré = true;

        if (ligneÉditable) {
            const ValeursComposant& valeurs = m_lu.valeurs;
            m_feuille.fixeTexte(ligne, ChampFeuilleU::Composant, n.texte);
            m_feuille.fixeTexte(ligne, ChampFeuilleU::Conductivité, valeurs[ÉlémentComposant::Conductivité]);
            m_feuille.fixeTexte(ligne, ChampFeuilleU::Données, DonnéesMatériau(valeurs));
            m_feuille.recalculeBloc();
        }
        m_état = ÉtatCatalogue::Affichage;
        m_boutonsComposant = true;
    } else {
        cacheComposant(n.développé ? MessageSélectionner : MessageÉtendre);
        m_boutonsComposant = false;
    }
}

bool CatalogueComposants::Command1_Click()
{
    if (m_état == ÉtatCatalogue::Affichage) {
        m_état = ÉtatCatalogue::Édition;
        m_composantMontré = true;
        return true;
    }
    return enregistre();
}

void CatalogueComposants::erreurEnregistrement(const QString& texte)
{
    m_messages.affiche(texte + QStringLiteral("\nVeuillez n'utiliser que des caractères autorisés."),
                       BoutonsMessage::Ok, IcôneMessage::Critique, Titre);
}

bool CatalogueComposants::enregistre()
{
    const QString catégorie = m_valeurs[CaseComposant::Catégorie];
    const QString variété = m_valeurs[CaseComposant::Variété];
    const QString nom = m_valeurs[CaseComposant::Composant];
    const QString erreurCatégorie = QStringLiteral("Nom de catégorie erroné.");
    const QString erreurVariété = QStringLiteral("Nom de variété erroné.");
    const QString erreurComposant = QStringLiteral("Nom de composant erroné.");

    // Tout est vérifié avant que rien ne soit créé.
    if (!NomDeCataloguePermis(catégorie)) {
        erreurEnregistrement(erreurCatégorie);
        return false;
    }
    if (!NomDeCataloguePermis(variété)) {
        erreurEnregistrement(erreurVariété);
        return false;
    }
    if (!NomDeCataloguePermis(nom)) {
        erreurEnregistrement(erreurComposant);
        return false;
    }
    // Les nombres changés, lus par la règle commune des saisies et gardés écrits avec le
    // point : un texte qui n'en est pas un, ou une valeur impossible, est refusé par un
    // message qui nomme la case et ce qu'elle accepte. Un nombre que personne n'a changé
    // reste écrit comme le fichier l'écrit.
    const auto lue = [this](int c) { return m_lu.valeurs[std::size_t(c - CaseComposant::Références)]; };
    std::array<QString, CasesComposant> lus = m_valeurs;
    for (int c = 0; c < CasesComposant; ++c) {
        const ChampNombre* champ = ChampsComposant::DeLaCase(c);
        if (!champ || m_valeurs[std::size_t(c)] == lue(c))
            continue;
        const SaisieLue lue = LitSaisie(*champ, m_valeurs[std::size_t(c)]);
        if (!lue.acceptée()) {
            m_messages.affiche(lue.refus, BoutonsMessage::Ok, IcôneMessage::Exclamation, Titre);
            return false;
        }
        lus[std::size_t(c)] = lue.texte;
    }
    m_valeurs = lus;
    for (const QString& v : m_valeurs) {
        for (QChar c : v) {
            if (!EstDansWindows1252(c)) {
                erreurEnregistrement(QStringLiteral("Le caractère « %1 » ne peut pas être enregistré.").arg(c));
                return false;
            }
        }
    }

    // Un dossier qui ne peut pas être créé est nommé avec sa cause : le nom n'y est pour rien.
    const auto refus = [this](const QString& échec, const QString& erreurNom) {
        if (échec.isEmpty())
            erreurEnregistrement(erreurNom);
        else
            m_messages.affiche(échec, BoutonsMessage::Ok, IcôneMessage::Critique, Titre);
        return false;
    };
    QString échec;
    if (!QFileInfo(m_dossier).isDir() && !créeDossier(m_dossier, &échec))
        return refus(échec, erreurCatégorie);
    const QString dossierCatégorie = m_dossier + u'/' + catégorie;
    if (!dossierDe(m_dossier, catégorie, &échec))
        return refus(échec, erreurCatégorie);
    const QString dossierVariété = dossierCatégorie + u'/' + variété;
    if (!dossierDe(dossierCatégorie, variété, &échec))
        return refus(échec, erreurVariété);
    const QString nomFichier = nom + Extension;
    QFileInfo existant;
    const Entrée entrée = cherche(dossierVariété, nomFichier, &existant);
    if (entrée == Entrée::AutreCasse || (entrée == Entrée::Exacte && !existant.isFile())) {
        erreurEnregistrement(erreurComposant);
        return false;
    }
    ValeursComposant valeurs;
    for (int i = 0; i < ÉlémentsComposant; ++i)
        valeurs[std::size_t(i)] = m_valeurs[std::size_t(CaseComposant::Références + i)];
    // Le composant lu, enregistré sous son nom : ce que la fenêtre a changé, porté sur ce que
    // le fichier tient maintenant. Sous un autre nom : ses valeurs, dans le fichier de ce nom.
    const QString chemin = dossierVariété + u'/' + nomFichier;
    std::unique_ptr<ComposantPartagé> autre;
    if (!m_partagé || QDir::cleanPath(m_partagé->chemin()) != QDir::cleanPath(chemin))
        autre = std::make_unique<ComposantPartagé>(chemin);
    ComposantPartagé& fichier = autre ? *autre : *m_partagé;
    const ComposantPartagé::Issue issue =
        fichier.enregistre(valeurs, m_lu, QuestionConflitParMessages(m_messages, MotsConflitComposant()));
    if (!issue.réussi) {
        // Le fichier qui ne se lit pas ou ne s'écrit pas (disque plein…) : nommé avec la cause.
        m_messages.affiche(issue.erreur, BoutonsMessage::Ok, IcôneMessage::Critique, Titre);
        return false;
    }
    if (autre)
        m_partagé = std::move(autre);
    // Les valeurs gardées sont celles que le fichier tient, les changements de l'autre
    // programme compris ; un composant laissé supprimé garde celles de la fenêtre.
    if (issue.existe) {
        m_lu = issue.lu;
        montreValeursLues();
    }

    m_état = ÉtatCatalogue::Affichage;
    ConstruitArbreComplet(m_arbre, m_dossier);
    m_arbre.replieSaufRacine();
    m_sélection = 0;
    m_choixEnAttente = false;
    ++m_versionArbre;
    cacheComposant(MessageSélectionner);
    return true;
}

void CatalogueComposants::Command2_Click()
{
    if (m_extensionNœud == Extension && !m_nomsNœud.isEmpty()) {
        const QString nom = m_nomsNœud.last();
        const QString chemin = m_dossier + u'/' + m_nomsNœud.join(u'/') + Extension;
        // Le fichier que cette fenêtre a lu (ou écrit) en dernier.
        ComposantPartagé* lu =
            m_partagé && QDir::cleanPath(m_partagé->chemin()) == QDir::cleanPath(chemin) ? m_partagé.get() : nullptr;
        if (!QFileInfo(chemin).isFile()) {
            m_messages.affiche(QStringLiteral("Le composant « %1 » n'existe plus.").arg(nom), BoutonsMessage::Ok,
                               IcôneMessage::Information, Titre);
        } else {
            // Changé par un autre programme depuis sa lecture : la question le dit. Non, la
            // réponse par défaut, ne supprime rien.
            const bool changéAilleurs = lu && lu->changéSurLeDisque();
            const RéponseMessage r = m_messages.affiche(
                changéAilleurs ? QStringLiteral("Le composant « %1 » a été modifié par un autre programme depuis qu'il "
                                                "a été lu ici.\n\nLe supprimer quand même du catalogue ? (Non le garde, "
                                                "avec les changements de l'autre programme.)")
                                     .arg(nom)
                               : QStringLiteral("Supprimer le composant « %1 » du catalogue ?").arg(nom),
                BoutonsMessage::OuiNonDéfautNon, IcôneMessage::Question, Titre);
            if (r != RéponseMessage::Oui)
                return;
            if (!QFile::remove(chemin)) {
                m_messages.affiche(QStringLiteral("Le composant « %1 » n'a pas pu être supprimé.").arg(nom),
                                   BoutonsMessage::Ok, IcôneMessage::Critique, Titre);
                return;
            }
            // Un composant livré supprimé ici n'est pas remis au démarrage suivant.
            DossierProgramme::NoteRetiréParLeProgramme(chemin);
        }
        // Ce que la fenêtre sait du fichier : il n'existe plus (« Enregistrer » le recrée).
        if (lu)
            lu->lit(nullptr);
    }
    reconstruitTroisNiveaux();
    cacheComposant(MessageSélectionner);
}

void CatalogueComposants::montreValeursLues()
{
    for (int i = 0; i < ÉlémentsComposant; ++i)
        m_valeurs[std::size_t(CaseComposant::Références + i)] = m_lu.valeurs[std::size_t(i)];
}

void CatalogueComposants::relitSiChangé()
{
    if (!m_composantMontré || m_état != ÉtatCatalogue::Affichage || !m_partagé || !m_partagé->changéSurLeDisque())
        return;
    ComposantLu lu;
    bool existe = false;
    QString erreur;
    if (!m_partagé->lit(&lu, &existe, &erreur)) {
        m_messages.affiche(erreur, BoutonsMessage::Ok, IcôneMessage::Critique, Titre);
        return;
    }
    if (!existe) {
        // Supprimé par un autre programme : l'arbre refait ne le montre plus.
        reconstruitTroisNiveaux();
        cacheComposant(MessageSélectionner);
        m_boutonsComposant = false;
        return;
    }
    m_lu = std::move(lu);
    montreValeursLues();
}

void CatalogueComposants::Command4_Click()
{
    // Le composant trouvé par la recherche, ou atteint au clavier, est pris en validant.
    if (m_choixEnAttente && !fichierComposant(m_sélection).isEmpty())
        TreeViewCtl_NodeClick(m_sélection);
    m_choixEnAttente = false;
    if (m_lameAir)
        m_lameAir->recalculeSiNécessaire();
}

void CatalogueComposants::Text2_Change(const QString& texte)
{
    RechercheNoeudSuivant(texte, 1);
}

void CatalogueComposants::Command6_Click(const QString& texte)
{
    const int position = m_sélection + 1;
    if (position < m_arbre.taille() - 2)
        RechercheNoeudSuivant(texte, position + 1);
}

void CatalogueComposants::Command5_Click(const QString& texte)
{
    const int position = m_sélection + 1;
    if (position > 2)
        RechercheNoeudPrécédent(texte, position - 1);
}

bool CatalogueComposants::choisit(int trouvé)
{
    if (trouvé < 0)
        return false;
    m_arbre.rendVisible(trouvé);
    m_sélection = trouvé;
    m_choixEnAttente = true;
    if (m_arbre.aDesEnfants(trouvé))
        m_arbre.développe(trouvé, true);
    return true;
}

void CatalogueComposants::RechercheNoeudSuivant(const QString& texte, int début)
{
    choisit(m_arbre.chercheSuivant(texte, début));
}

void CatalogueComposants::RechercheNoeudPrécédent(const QString& texte, int début)
{
    choisit(m_arbre.cherchePrécédent(texte, début));
}
