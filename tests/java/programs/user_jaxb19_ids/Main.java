import java.io.StringReader;
import java.io.StringWriter;
import java.util.ArrayList;
import java.util.List;
import javax.xml.bind.JAXBContext;
import javax.xml.bind.JAXBException;
import javax.xml.bind.MarshalException;
import javax.xml.bind.Marshaller;
import javax.xml.bind.annotation.XmlAccessType;
import javax.xml.bind.annotation.XmlAccessorType;
import javax.xml.bind.annotation.XmlAttribute;
import javax.xml.bind.annotation.XmlElement;
import javax.xml.bind.annotation.XmlElementWrapper;
import javax.xml.bind.annotation.XmlID;
import javax.xml.bind.annotation.XmlIDREF;
import javax.xml.bind.annotation.XmlList;
import javax.xml.bind.annotation.XmlRootElement;
import javax.xml.bind.annotation.XmlType;

/** @XmlID and @XmlIDREF: references written as IDs and read back as the same objects, forward ones too. */
public class Main {
    @XmlAccessorType(XmlAccessType.FIELD)
    @XmlType(propOrder = {"name", "manager"})
    public static class Employee {
        @XmlID @XmlAttribute String id;
        String name;
        @XmlIDREF Employee manager;

        Employee() {
        }

        Employee(String id, String name) {
            this.id = id;
            this.name = name;
        }
    }

    @XmlAccessorType(XmlAccessType.FIELD)
    public static class Team {
        @XmlAttribute String name;
        @XmlIDREF @XmlList @XmlAttribute List<Employee> members = new ArrayList<>();
        @XmlIDREF Employee lead;
    }

    @XmlRootElement
    @XmlAccessorType(XmlAccessType.FIELD)
    @XmlType(propOrder = {"staff", "teams"})
    public static class Company {
        @XmlElement(name = "employee") List<Employee> staff = new ArrayList<>();
        @XmlElementWrapper(name = "teams") @XmlElement(name = "team") List<Team> teams = new ArrayList<>();
    }

    @XmlRootElement
    @XmlAccessorType(XmlAccessType.FIELD)
    public static class BadId {
        @XmlID int number;
    }

    static String text(JAXBContext ctx, Object o) throws JAXBException {
        Marshaller m = ctx.createMarshaller();
        m.setProperty(Marshaller.JAXB_FRAGMENT, true);
        StringWriter w = new StringWriter();
        m.marshal(o, w);
        return w.toString();
    }

    static String show(Company c) {
        StringBuilder sb = new StringBuilder();
        for (Employee e : c.staff) {
            sb.append(e.id).append('=').append(e.name);
            if (e.manager != null) {
                sb.append(" manager ").append(e.manager.id).append(c.staff.contains(e.manager) ? " (same object)" : " (a copy)");
            }
            sb.append("; ");
        }
        for (Team t : c.teams) {
            sb.append("team ").append(t.name).append(" [");
            for (Employee e : t.members) {
                sb.append(e == null ? "null" : e.id + (c.staff.contains(e) ? "" : "?")).append(' ');
            }
            sb.append("] lead ").append(t.lead == null ? "null" : t.lead.id + (c.staff.contains(t.lead) ? "" : "?")).append("; ");
        }
        return sb.toString();
    }

    public static void main(String[] args) throws Exception {
        JAXBContext ctx = JAXBContext.newInstance(Company.class);
        Company c = new Company();
        Employee ann = new Employee("e1", "Ann");
        Employee bo = new Employee("e2", "Bo");
        Employee cy = new Employee("e3", "Cy");
        bo.manager = ann;
        ann.manager = cy;   // a reference to an element that comes later
        c.staff.add(ann);
        c.staff.add(bo);
        c.staff.add(cy);
        Team core = new Team();
        core.name = "core";
        core.members.add(bo);
        core.members.add(ann);
        core.lead = cy;
        c.teams.add(core);
        String xml = text(ctx, c);
        System.out.println(xml);
        System.out.println(show((Company) ctx.createUnmarshaller().unmarshal(new StringReader(xml))));

        // IDs read by hand: spaces around them, several in one list
        String doc = "<company><teams><team name='t' members=' x2   x1 '><lead> x1 </lead></team></teams>"
            + "<employee id='x1'><name>Di</name><manager>x2</manager></employee><employee id='x2'><name>Ed</name></employee></company>";
        System.out.println(show((Company) ctx.createUnmarshaller().unmarshal(new StringReader(doc))));

        // a referenced object without an ID cannot be written
        Employee nobody = new Employee(null, "Nobody");
        bo.manager = nobody;
        try {
            text(ctx, c);
            System.out.println("marshalled");
        } catch (MarshalException e) {
            System.out.println("no ID: MarshalException");
        }

        // an ID that is not a String is refused
        try {
            JAXBContext.newInstance(BadId.class);
            System.out.println("BadId bound");
        } catch (JAXBException e) {
            System.out.println("BadId refused");
        }
    }
}
