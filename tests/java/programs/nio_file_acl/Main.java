import java.nio.file.FileSystems;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.attribute.*;
import java.util.*;

/** Access-control entries (builder, copies, equality, text) and the absence of an "acl" view here. */
public class Main {
    @SuppressWarnings({"unchecked", "rawtypes"})
    public static void main(String[] args) throws Exception {
        UserPrincipal root = FileSystems.getDefault().getUserPrincipalLookupService().lookupPrincipalByName("root");
        AclEntry e = AclEntry.newBuilder().setType(AclEntryType.ALLOW).setPrincipal(root)
                .setPermissions(AclEntryPermission.WRITE_DATA, AclEntryPermission.READ_DATA)
                .setFlags(AclEntryFlag.INHERIT_ONLY, AclEntryFlag.FILE_INHERIT).build();
        System.out.println(e + " " + e.type() + " " + e.principal().getName() + " " + new TreeSet<AclEntryPermission>(e.permissions()) + " "
                + new TreeSet<AclEntryFlag>(e.flags()));
        AclEntry bare = AclEntry.newBuilder().setType(AclEntryType.DENY).setPrincipal(root).build();
        System.out.println(bare + " " + bare.permissions() + " " + bare.flags());
        AclEntry perms = AclEntry.newBuilder(bare).setType(AclEntryType.AUDIT)
                .setPermissions(EnumSet.of(AclEntryPermission.SYNCHRONIZE, AclEntryPermission.LIST_DIRECTORY)).build();
        AclEntry flags = AclEntry.newBuilder(bare).setFlags(EnumSet.allOf(AclEntryFlag.class)).build();
        System.out.println(perms + " | " + flags + " | " + AclEntryPermission.ADD_FILE + " " + AclEntryPermission.ADD_SUBDIRECTORY);

        AclEntry same = AclEntry.newBuilder(e).build();
        AclEntry otherType = AclEntry.newBuilder(e).setType(AclEntryType.ALARM).build();
        AclEntry otherFlags = AclEntry.newBuilder(e).setFlags().build();
        System.out.println("equals " + e.equals(same) + " " + (e.hashCode() == same.hashCode()) + " " + e.equals(otherType)
                + " " + e.equals(otherFlags) + " " + e.equals(null) + " " + e.equals("x"));
        Set<AclEntryPermission> copy = e.permissions();
        copy.clear();
        e.flags().clear();
        System.out.println("copies " + e);

        Object[] bad = {"no type", "no principal", "null type", "null principal", "null permission", "null flag",
                "null in set", "wrong element", "null set"};
        for (Object what : bad) {
            try {
                AclEntry.Builder b = AclEntry.newBuilder();
                switch ((String) what) {
                    case "no type": b.setPrincipal(root).build(); break;
                    case "no principal": b.setType(AclEntryType.AUDIT).build(); break;
                    case "null type": b.setType(null); break;
                    case "null principal": b.setPrincipal(null); break;
                    case "null permission": b.setPermissions(AclEntryPermission.READ_ACL, null); break;
                    case "null flag": b.setFlags((AclEntryFlag) null); break;
                    case "null in set": b.setFlags(new HashSet<AclEntryFlag>(Arrays.asList((AclEntryFlag) null))); break;
                    case "wrong element": {
                        Set s = new HashSet();
                        s.add("x");
                        b.setPermissions(s);
                        break;
                    }
                    default: b.setFlags((Set<AclEntryFlag>) null); break;
                }
                System.out.println(what + " accepted");
            } catch (RuntimeException x) {
                System.out.println(what + " " + x.getClass().getName() + (x.getMessage() == null || x instanceof NullPointerException || x instanceof ClassCastException ? "" : ": " + x.getMessage()));
            }
        }
        System.out.println(Arrays.toString(AclEntryType.values()) + " " + AclEntryPermission.values().length + " "
                + Arrays.toString(AclEntryFlag.values()));

        Path p = Files.createTempFile("acl", ".t");
        try {
            System.out.println("acl view " + Files.getFileAttributeView(p, AclFileAttributeView.class));
            try {
                Files.readAttributes(p, "acl:*");
            } catch (UnsupportedOperationException x) {
                System.out.println(x);
            }
        } finally {
            Files.delete(p);
        }
    }
}
